#include "driving/drive/roadside_scenery.h"

#include "engine/platform/asset_error.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the widest view (640 units, on an ultrawide screen), half the widest thing, which stands on its middle, and a
// step of the camera, with room to spare.
constexpr float reach = 512;
// How far the camera goes before the road is looked over again.
constexpr float step = 64;

float alongTheRoad(const RoadsideScenery::Thing& thing) {
    return thing.place.x;
}

} // namespace

bool RoadsideScenery::laysChildren(DataView children) {
    descriptions = children;
    return true;
}

void RoadsideScenery::configure(Fields& fields) {
    fields.require("length", laidLength);
    if (laidLength <= 0) fields.fail("needs a length above 0");
    gather(descriptions, {});
    std::ranges::stable_sort(all, {}, alongTheRoad);
}

// A group that is only a place, as a row or a map makes, is unpacked, so that each of its things is laid by itself.
void RoadsideScenery::gather(DataView group, Vec2 groupAt) {
    if (!group) return;
    for (const DataView description : group.items()) {
        const DataView at = description.find("at");
        const Vec2 place = groupAt + (at ? FieldValue(at, object()).as<Vec2>() : Vec2{});
        if (isOnlyAPlace(description)) {
            gather(description.find("children"), place);
            continue;
        }
        if (place.x < 0 || place.x >= laidLength) FieldValue(description, object()).fail("stands off the road");
        all.push_back({place, groupAt, description});
    }
}

bool RoadsideScenery::isOnlyAPlace(DataView description) {
    const auto isPlaceKey = [](const DataView entry) {
        return entry.key() == "name" || entry.key() == "at" || entry.key() == "children";
    };
    return description.find("children") && std::ranges::all_of(description.items(), isPlaceKey);
}

void RoadsideScenery::check(ContentCheck& check) const {
    // Nothing here is made before the road is driven, so each thing is made once now, out of sight.
    Object& trial = object().addChild("trial");
    trial.setActive(false);
    for (const Thing& thing : all) {
        try {
            scene().build(thing.description, trial);
        } catch (const AssetError& mistake) {
            check.report(mistake.what());
        }
    }
    trial.discard();
}

void RoadsideScenery::lateUpdate() {
    const Camera* camera = scene().stage().camera();
    if (!camera) return;
    const float middle = camera->object().position().x;
    if (arrangedAround && std::abs(middle - *arrangedAround) < step) return;
    arrangedAround = middle;
    layBetween(middle - reach, middle + reach);
}

void RoadsideScenery::openAt(float along) {
    opening = std::fmod(along, laidLength);
    if (opening < 0) opening += laidLength;
    letGoOfAll();
    arrangedAround.reset();
}

void RoadsideScenery::letGoOfAll() {
    for (const Laid& made : laid)
        if (made.object) made.object->discard();
    laid.clear();
}

void RoadsideScenery::layBetween(float left, float right) {
    std::erase_if(laid, [&](const Laid& made) {
        if (made.object && isBetween(made, left, right)) return false;
        if (made.object) made.object->discard();
        return true;
    });
    const float roadStart = origin();
    for (int lap = static_cast<int>(std::floor((left - roadStart) / laidLength)); lap * laidLength + roadStart <= right;
         ++lap) {
        const float start = roadStart + static_cast<float>(lap) * laidLength;
        const auto first = std::ranges::lower_bound(all, left - start, {}, alongTheRoad);
        const auto last = std::ranges::upper_bound(all, right - start, {}, alongTheRoad);
        for (auto thing = first; thing != last; ++thing) {
            const auto index = static_cast<std::size_t>(thing - all.begin());
            const auto isIt = [&](const Laid& made) { return made.thing == index && made.lap == lap; };
            if (std::ranges::none_of(laid, isIt)) lay(index, lap);
        }
    }
}

float RoadsideScenery::origin() const {
    return object().position().x - opening;
}

bool RoadsideScenery::isBetween(const Laid& made, float left, float right) const {
    const float x = origin() + static_cast<float>(made.lap) * laidLength + all[made.thing].place.x;
    return x >= left && x <= right;
}

void RoadsideScenery::lay(std::size_t thing, int lap) {
    Object& made = scene().build(all[thing].description, object());
    const float lapStart = static_cast<float>(lap) * laidLength - opening;
    made.setLocalPosition(made.localPosition() + all[thing].groupAt + Vec2{lapStart, 0});
    laid.push_back({thing, lap, &made});
}
