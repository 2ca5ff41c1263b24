/*
 * Numbers the houses of a street and tells when the courier is near enough to read a sign or a
 * house front. At creation a sign gathers the houses below it and sorts them along its direction,
 * unless the scene has listed them. CreateStreet then walks that order to hand out rising numbers,
 * and clears what was read before. Each house also holds the spots for a visit, which start out
 * hidden.
 */
#include "town/addresses/street.h"

#include "core/text/texts.h"
#include "core/util/text_tools.h"
#include "engine/platform/random.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "town/areas/area_warp.h"
#include "town/figures/mc_move.h"

#include <algorithm>

namespace {

constexpr int smallestStep = 5;
constexpr int largestStep = 20;
// The tenth house lies at most 14 + 9 * 20 = 194 above the start, within a block of 200. An
// eleventh could reach 214.
constexpr int largestOffset = 14;
// More would run out of the block.
constexpr std::size_t mostHouses = 10;

} // namespace

void Readable::configure(Fields& fields) {
    fields.read("detectrange", detectrange);
}

bool Readable::isInReach() const {
    return courier().distanceTo(object()) <= detectrange;
}

void DHDropOff::configure(Fields& fields) {
    // Without this call the scene's detectrange would not be read for a house.
    Readable::configure(fields);
    fields.read("MyDropOff", MyDropOff);
    fields.require("PersonSpot", PersonSpot);
    fields.require("FoodDropOff", FoodDropOff);
    fields.require("MCMoveTo", MCMoveTo);
}

void DHDropOff::create() {
    const std::vector<AreaWarp*> doors = object().collect<AreaWarp>();
    // A door named by the scene wins; otherwise the first one found under the house is taken.
    if (!MyDropOff && !doors.empty()) MyDropOff = doors.front();
    hideVisit();
}

void DHDropOff::hideVisit() {
    PersonSpot->setEnabled(false);
    FoodDropOff->setEnabled(false);
}

void DHStreetSign::configure(Fields& fields) {
    Readable::configure(fields);
    fields.read("DropOffSpots", DropOffSpots);
    fields.read("MyDirection", MyDirection);
}

void DHStreetSign::check(ContentCheck& check) const {
    if (DropOffSpots.empty() || DropOffSpots.size() > mostHouses) check.report("a street has from 1 to 10 houses");
}

void DHStreetSign::create() {
    // A list from the scene keeps its own order and is not sorted by place.
    if (!DropOffSpots.empty()) return;
    DropOffSpots = handlesTo(object().collect<DHDropOff>());
    // Multiplying by -1 turns the order round: from right to left, houses at 3 and 8 compare as -3
    // and -8, so the one at 8 comes first.
    const float way = MyDirection == StreeSignDirection::LefttoRight ? 1 : -1;
    std::stable_sort(DropOffSpots.begin(), DropOffSpots.end(), [way](const auto& a, const auto& b) {
        return a->object().position().x * way < b->object().position().x * way;
    });
}

// The distance alone is enough. The pictures are compared only when it fails, and if either is
// missing the sign is out of reach.
bool DHStreetSign::isInReach() const {
    if (Readable::isInReach()) return true;
    const SpriteRenderer* board = picture();
    const SpriteRenderer* courierPicture = courier().MySprite.get();
    return board && courierPicture && board->bounds().overlaps(courierPicture->bounds());
}

const SpriteRenderer* DHStreetSign::picture() const {
    const Object* sign = object().child("sign");
    return sign ? sign->get<SpriteRenderer>() : nullptr;
}

void DHStreetSign::CreateStreet(int startaddress, Random& random) {
    HasBeenRead = false;
    // The range leaves out its upper end, hence the + 1. One step serves the whole street, so its
    // houses are evenly numbered.
    const int step = random.range(smallestStep, largestStep + 1);
    // With a start of 400, an offset of 5 and a step of 12, the houses get 405, 417, 429 and so
    // on.
    int number = startaddress + random.range(0, largestOffset + 1);
    for (DHDropOff* house : DropOffSpots) {
        house->HasBeenRead = false;
        house->IsAdress = false;
        house->MyAddress = number;
        number += step;
    }
    MinAddress = startaddress;
    // Both ends belong to the block: a start of 400 gives 400 to 599.
    MaxAdress = startaddress + blockSize - 1;
    DisplayText = replaceAll(texts().FindText("range", "%min", MinAddress), "%max", std::to_string(MaxAdress));
}
