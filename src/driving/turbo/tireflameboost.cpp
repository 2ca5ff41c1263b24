/*
 * Plays one boost from start to end. TurnOn raises the drive's speed, places the flame and the
 * fumes at the car and starts BoostFumes, which times the fumes, the return to the old speed and
 * the object's own end. Meanwhile update changes the flame's picture and lays skid marks under the
 * moving car; both wait until TurnOn has set the target.
 */
#include "driving/turbo/tireflameboost.h"

#include "driving/drive/car_world_char.h"
#include "driving/drive/drive.h"
#include "driving/turbo/turbo.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "town/view/sprite_depth.h"

#include <array>

namespace {

constexpr Vec2 flameOffset{0, -9};
constexpr Vec2 skidOffset{-10, -10};
constexpr Vec2 fumeOffset{-0.2F, 0};
// The fumes swell and shrink again.
constexpr std::array fumePictures{0, 1, 2, 3, 4, 3, 2, 1, 0};

} // namespace

void tireflameboost::configure(Fields& fields) {
    Handle<Object> skidMarks;
    fields.require("FlameSprite", FlameSprite);
    fields.require("FlameSpriteCollection", FlameSpriteCollection);
    fields.read("FlameCycleTimerMax", FlameCycleTimerMax);
    fields.require("FumeSprite", FumeSprite);
    fields.require("FumeSpriteList", FumeSpriteList);
    fields.require("TireSkidSource", skidMarks);
    fields.read("SkidDelayMax", SkidDelayMax);
    // Flames can't be empty because burn takes a remainder by their number, and fumePictures uses
    // the indices 0 to 4.
    if (FlameSpriteCollection.empty() || FumeSpriteList.size() != 5) fields.fail("needs flames, and five fumes");
    TireSkidSource = handlesTo(skidMarks->collect<SpriteRenderer>());
}

void tireflameboost::create() {
    for (SpriteRenderer* mark : TireSkidSource) mark->setEnabled(false);
}

void tireflameboost::TurnOn(CarWorldChar& target) {
    // Must be stored before the speed is raised, as BoostFumes works out both later speeds from
    // it.
    originalspeed = drive().drivecurrentspeed;
    drive().drivecurrentspeed *= 1.5F;

    TargetSkidObjects = &target;
    const Vec2 car = target.object().position();
    object().setPosition(car);
    FlameSprite->object().setPosition(car + flameOffset);
    FlameSprite->setOrder(SpriteSort(*FlameSprite) - 10);
    FumeSprite->object().setPosition(car + fumeOffset);
    FumeSprite->setOrder(target.MySprite->order());
    startRoutine(BoostFumes());
}

void tireflameboost::update() {
    if (!TargetSkidObjects) return;
    burn();
    dropSkidMark();
}

// The index moves on before it is used, so the first change shows the second picture. Time beyond
// the limit is dropped, not carried over.
void tireflameboost::burn() {
    flamecyclecurrenttime += walkTick();
    if (flamecyclecurrenttime < FlameCycleTimerMax) return;
    flamecyclecurrenttime = 0;
    flamecurrentindex = (flamecurrentindex + 1) % FlameSpriteCollection.size();
    FlameSprite->setSprite(FlameSpriteCollection[flamecurrentindex]);
}

void tireflameboost::dropSkidMark() {
    // The 1 is added on the left because size() is unsigned: with an empty list, size() - 1 would
    // wrap to a huge number.
    if (skidtodrop + 1 >= TireSkidSource.size()) return;
    skiddelaytimer += walkTick();
    if (skiddelaytimer < SkidDelayMax) return;
    skiddelaytimer = 0;
    SpriteRenderer& mark = *TireSkidSource[skidtodrop++];
    mark.object().setPosition(TargetSkidObjects->object().position() + skidOffset);
    mark.setOrder(FlameSprite->order() - 20);
    mark.setEnabled(true);
}

// From a speed of 100 the drive runs at 150 for about 1.9 seconds (nine pictures of 0.1 and one
// second more), at 125 for 1.5, and then at 100 again. The object stays three seconds longer, so
// the skid marks don't vanish with the boost.
Routine tireflameboost::BoostFumes() {
    for (const int picture : fumePictures) {
        FumeSprite->setSprite(FumeSpriteList[picture]);
        co_await seconds(0.1);
    }
    FumeSprite->setEnabled(false);
    co_await seconds(1);

    drive().drivecurrentspeed = originalspeed * 1.25F;
    // Cleared here, while the car is still a quarter faster; the turbo's own code only clears it
    // on a reset.
    turbo().driveboostactive = false;
    co_await seconds(1.5);

    drive().drivecurrentspeed = originalspeed;
    co_await seconds(3);
    object().destroy();
}
