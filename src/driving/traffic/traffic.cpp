/*
 * Runs the timer of the waves and owns the list of what stands on the road. findLanes has to come
 * first, since it reads the lane heights and sets the first delay; countDownToWave then runs each
 * frame, and when the delay is over it retires distant objects, draws a wave and spawns its
 * placements. Whatever goes through spawn is listed in ActiveDriveOjects, which is how
 * retireDistant and clearRoad find it.
 */
#include "driving/traffic/traffic.h"

#include "core/maingame.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/drive.h"
#include "driving/traffic/car_burst.h"
#include "driving/traffic/spawn_wave.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"

#include <cmath>

namespace {

constexpr int mostLanes = 5;
// Well beyond the widest view and the farthest spawn. What gets that far from the car is not met again, and would only
// make the end of a long drive cost more than its start.
constexpr float retiringDistance = 1200;

} // namespace

void Traffic::configure(Fields& fields) {
    fields.require("DriveObstacles", DriveObstacles);
    fields.require("CarBurstSpecial", CarBurstSpecial);
    fields.require("WorldObjectHolder", WorldObjectHolder);
    // The count must match because a wave's template numbers, 0 to 14, index this list without a
    // check.
    if (DriveObstacles.size() != obstacleTemplateCount || CarBurstSpecial.empty())
        fields.fail("needs 15 obstacles and an explosion");
}

void Traffic::findLanes() {
    nextobsdelay = chance().range(25.0F, 45.0F);
    Lanes.clear();
    // A missing marker is skipped, so Lanes has no gaps and its size is the number of lanes found.
    for (int lane = 0; lane < mostLanes; ++lane)
        if (const AreaWarp* marker = areas().ActiveInterior->findMarker("lane" + std::to_string(lane)))
            Lanes.push_back(marker->object().position().y);
}

void Traffic::countDownToWave() {
    nextobsdelay -= frameTick;
    if (nextobsdelay > 0) return;
    retireDistant();
    nextobsdelay = chance().range(120.0F, 140.0F);
    const SpawnWave wave = drawSpawnWave(drive().MainWorldCar->object().position(), Lanes, chance());
    for (const auto& [obstacleTemplate, position] : wave.placements) spawn(*DriveObstacles[obstacleTemplate], position);
    // The result may be below zero: three patterns with a hurry of 45 take 135 from, say, 125 and
    // leave -10. The next wave then comes on the next call, and the shortfall isn't carried over.
    nextobsdelay -= wave.hurry;
}

Object& Traffic::spawn(const Template& original, Vec2 position) {
    return *ActiveDriveOjects.emplace_back(&scene().instantiate(original, position, WorldObjectHolder));
}

void Traffic::explodeAt(Object& obstacle) {
    scene().instantiate(*chance().pick(CarBurstSpecial), obstacle.position(), &obstacle).get<CarBurst>()->TurnOn();
}

void Traffic::retireDistant() {
    const float carX = drive().MainWorldCar->object().position().x;
    // Goes before the loop, which dereferences every entry that is left.
    std::erase(ActiveDriveOjects, nullptr);
    for (Object* object : ActiveDriveOjects)
        if (std::abs(object->position().x - carX) > retiringDistance) object->destroy();
}

void Traffic::clearRoad() {
    // The member is emptied before anything is destroyed. The list may hold null entries here,
    // hence the check.
    for (Object* object : std::exchange(ActiveDriveOjects, {}))
        if (object) object->destroy();
}
