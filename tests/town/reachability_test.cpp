// Looks over the real town: from wherever the courier can be put down, everything it needs can be walked to, and the
// edge of the map can't.
#include "core/util/geometry.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town/areas/arrivalspot.h"
#include "town/finds/hidden_item.h"
#include "town_test.h"

#include <fmt/core.h>

#include <set>

namespace {

struct Place {
    std::string name;
    WalkMap::Goal isAt;
};

std::string describe(const Object& object, const restholder& area) {
    const Vec2 at = object.position() - area.object().position();
    return fmt::format("{} at [{}, {}]", object.name(), at.x, at.y);
}

std::set<const Object*> landingsOf(const restholder& area) {
    std::set<const Object*> landings;
    for (const restholder* other : areas().AllInteriors)
        for (const AreaWarp* warp : other->Positions)
            if (warp->TargetArea == area.name) landings.insert(&area.findMarker(warp->TargetMarker)->object());
    if (const AreaWarp* center = area.findMarker("center")) landings.insert(&center->object());
    for (const arrivalspot* spot : area.ArrivalSpots) landings.insert(spot->MCLocation);
    return landings;
}

std::vector<Place> placesOf(const restholder& area) {
    std::vector<Place> places;
    const auto add = [&](const Object& object, float range) {
        places.push_back({describe(object, area), [point = object.position(), range](Vec2 place) {
                              return distance(place, point) < range - rangeMargin;
                          }});
    };
    for (const AreaWarp* warp : area.Positions)
        if (!warp->MarkerOnly) add(warp->object(), warp->DistanceTest);
    for (const Readable* readable : area.object().collect<Readable>()) add(readable->object(), readable->detectrange);
    // The visit leaves the courier there, and a second order has to be walked on from it.
    for (const DHDropOff* house : area.object().collect<DHDropOff>()) add(*house->MCMoveTo, 5);
    for (const arrivalspot* spot : area.ArrivalSpots) add(spot->object(), spot->detectrange);
    for (const HiddenItem* spot : area.object().collect<HiddenItem>()) add(spot->object(), spot->detectrange);
    for (const idlechar* someone : area.MyIdleChars)
        places.push_back({describe(someone->object(), area), [someone](Vec2 place) {
                              return distance(place, someone->position()) < 80 && talkingSide(place, *someone);
                          }});
    return places;
}

// With everyone present and every parking spot taken, which is as crowded as it gets.
void crowd(const restholder& area) {
    for (idlechar* someone : area.MyIdleChars) someone->TryActivate(true);
    for (arrivalspot* spot : area.ArrivalSpots) spot->TurnOn("FT");
}

void expectEverythingInReach(const restholder& area, const Rect& bounds) {
    const std::set<const Object*> landings = landingsOf(area);
    std::vector<Place> places = placesOf(area);
    for (const Object* landing : landings) {
        const WalkMap map(landing->position(), bounds);
        std::erase_if(places, [&](const Place& place) {
            if (map.nearest(place.isAt)) return false;
            ADD_FAILURE() << place.name << " can't be reached from " << describe(*landing, area);
            return true;
        });
    }
}

// One landing will do, as the other check finds them all joined.
void expectNoWayOut(const restholder& area, const Rect& bounds) {
    const WalkMap map((*landingsOf(area).begin())->position(), bounds.grown({4, 4}), WalkMap::exact);
    if (const std::optional<Vec2> out = map.nearest([&](Vec2 place) { return !bounds.contains(place); })) {
        const Vec2 at = *out - area.object().position();
        ADD_FAILURE() << "the courier can leave the map at [" << at.x << ", " << at.y << "]";
    }
}

TEST_F(TownTest, EverythingCanBeWalkedToAndNobodyCanLeaveTheMap) {
    beginFreely();
    for (restholder* area : areas().AllInteriors) {
        if (area->DrivingArea) continue;
        SCOPED_TRACE(area->name);
        areas().SetInteriorActive(area->name, false, "");
        const Rect bounds = area->bounds().value();
        ASSERT_FALSE(landingsOf(*area).empty()) << "nothing leads here";
        expectNoWayOut(*area, bounds);
        crowd(*area);
        expectEverythingInReach(*area, bounds);
    }
}

} // namespace
