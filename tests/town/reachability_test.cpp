// Looks over the real town: from wherever the courier can be put down, everything it needs can be walked to, and the
// edge of the map can't.
#include "core/util/geometry.h"
#include "home_test.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town/areas/arrivalspot.h"
#include "town/finds/hidden_item.h"
#include "town/house/house.h"
#include "town/pills/pills.h"
#include "town/plots/plot_menu.h"
#include "town/residents/resident_places.h"

#include <fmt/core.h>

#include <set>

namespace {

// Something the courier has to get to. `isAt` tells whether it can be used from a given standing
// place, and the name is for the failure message.
struct Place {
    std::string name;
    WalkMap::Goal isAt;
};

// Given relative to the area, so that the numbers can be looked up in its layout wherever it lies
// in the world.
std::string describe(const Object& object, const restholder& area) {
    const Vec2 at = object.position() - area.object().position();
    return fmt::format("{} at [{}, {}]", object.name(), at.x, at.y);
}

// Gathers where the courier can be put down: the markers that other areas' warps lead to, the
// center and the parking spots. Being a set, it holds a marker once however many warps lead there.
// A warp into the area must name a marker that it has, as the result is used unchecked.
std::set<const Object*> landingsOf(const restholder& area) {
    std::set<const Object*> landings;
    for (const restholder* other : areas().AllInteriors)
        for (const AreaWarp* warp : other->Positions)
            if (warp->TargetArea == area.name) landings.insert(&area.findMarker(warp->TargetMarker)->object());
    if (const AreaWarp* center = area.findMarker("center")) landings.insert(&center->object());
    for (const arrivalspot* spot : area.ArrivalSpots) landings.insert(spot->MCLocation);
    return landings;
}

// Lists what has to be within reach, so the area must be filled and crowded first: things added
// later are not in the list.
std::vector<Place> placesOf(const restholder& area) {
    std::vector<Place> places;
    // The margin is taken off the range so that a place on the very rim, where rounding could
    // decide, doesn't count. The object's position is copied here and stays as it was at this
    // moment.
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
    for (const forsalesign* plot : area.LandForSale) add(plot->sign(), plot->detectrange);
    for (const pharmpill* pill : area.object().collect<pharmpill>()) add(pill->object(), pill->detectrange);
    for (const nhhomemarker* door : area.object().collect<nhhomemarker>()) add(door->object(), door->detectrange);
    // Being near isn't enough for a talk: the courier also has to stand on a side from which the
    // person can be spoken to.
    for (const idlechar* someone : area.MainNHZone ? residents().NHCurrentIdleChars : area.MyIdleChars)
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

// Walks from each landing in turn, as one of them may be cut off while the others are not.
void expectEverythingInReach(const restholder& area, const Rect& bounds) {
    const std::set<const Object*> landings = landingsOf(area);
    std::vector<Place> places = placesOf(area);
    for (const Object* landing : landings) {
        const WalkMap map(landing->position(), bounds);
        // A place is dropped at its first failure, so it is reported for one landing only and not
        // again for the rest.
        std::erase_if(places, [&](const Place& place) {
            if (map.nearest(place.isAt)) return false;
            ADD_FAILURE() << place.name << " can't be reached from " << describe(*landing, area);
            return true;
        });
    }
}

// One landing will do, as the other check finds them all joined.
void expectNoWayOut(const restholder& area, const Rect& bounds) {
    // The map is searched 4 beyond the bounds on each side. Within the bounds alone no place
    // outside could ever be found, and the check would pass whatever the edge looked like.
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
        // The area is made active before it is measured and walked.
        areas().SetInteriorActive(area->name, false, "");
        const Rect bounds = area->bounds().value();
        // Both checks start from a landing, so an area without one has to stop the test here.
        ASSERT_FALSE(landingsOf(*area).empty()) << "nothing leads here";
        // Tried before the crowd comes, as a parked car or a person could stand in a gap and hide
        // it.
        expectNoWayOut(*area, bounds);
        crowd(*area);
        expectEverythingInReach(*area, bounds);
    }
}

// Wherever the courier can stand to use a sign, it can walk on from: nothing that is bought there walls it in.
void expectNoTrapAtSigns(const std::vector<Vec2>& standingPlaces, const restholder& area) {
    // Uses the same landing, bounds and exact walk as placesAtSigns, so the places it comes to
    // have the very same coordinates and can be looked up in the set.
    const WalkMap map((*landingsOf(area).begin())->position(), area.bounds().value(), WalkMap::exact);
    std::set<std::pair<float, float>> left;
    for (const Vec2 place : standingPlaces) left.emplace(place.x, place.y);
    // The search is used for its passing by: each place it comes to is struck off, and it ends
    // when none is left. What remains can't be reached from the landing.
    map.nearest([&](Vec2 place) { return left.erase({place.x, place.y}) > 0 && left.empty(); });
    if (left.empty()) return;
    const Vec2 at = Vec2{left.begin()->first, left.begin()->second} - area.object().position();
    // One place is named and the others are counted: with 12 left it says 11 more.
    ADD_FAILURE() << "shut in at [" << at.x << ", " << at.y << "] and " << left.size() - 1 << " more places";
}

std::vector<Vec2> placesAtSigns(const restholder& area) {
    std::vector<Vec2> places;
    const WalkMap map((*landingsOf(area).begin())->position(), area.bounds().value(), WalkMap::exact);
    // Always answers false, so that the search goes on through everything that can be reached.
    map.nearest([&](Vec2 place) {
        // The rim of a range can reach the next plot's fence, but that isn't bought from here.
        for (const forsalesign* plot : area.LandForSale) {
            const Vec2 sign = plot->sign().position();
            // In the main neighbourhood a place counts from the sign's own height upwards; in a
            // room it counts from any side.
            const bool facesThePlot = !area.MainNHZone || place.y >= sign.y;
            if (facesThePlot && distance(place, sign) <= plot->detectrange) places.push_back(place);
        }
        return false;
    });
    return places;
}

// Takes only the kinds that the plot menu lists, so things that can't be chosen there, such as
// natural junk, aren't tried unless the menu has them.
std::vector<std::string> entriesFor(PlotSlot slot) {
    std::vector<std::string> ids;
    for (const Template* entry : plots().AllNHCustomObjects) {
        const NHCOTagOne kind = entry->get<NHCObject>()->MainTag;
        if (contains(PlotMenu::categories, kind) && slotFor(kind) == slot) ids.push_back(entry->name());
    }
    return ids;
}

// Each round moves every entry on to other plots, and among other company.
void buildOnEveryPlot(const restholder& home, std::size_t round) {
    for (const PlotSlot slot : allPlotSlots) {
        const std::vector<std::string> ids = entriesFor(slot);
        // Slots move on at different speeds, so that they don't repeat the same combinations: slot
        // 0 starts its rounds at entries 0, 1 and 2, slot 1 at 0, 2 and 4. Each slot needs at
        // least one entry, or the remainder would divide by zero.
        std::size_t turn = round * (1 + static_cast<int>(slot));
        for (const forsalesign* plot : home.LandForSale)
            recordedId(*save().findPlot(plot->UniqueLandID), slot) = ids[turn++ % ids.size()];
    }
    plots().FillMapWithNHO();
    residents().BuildNHMember();
    for (forsalesign* plot : home.LandForSale) plot->HideObjects(true);
}

TEST_F(HomeTest, WithEveryPlotBuiltEveryPromptCanStillBeWalkedTo) {
    beginFreely();
    const restholder& home = *areas().find(AreaName::Home);
    ASSERT_EQ(home.LandForSale.size(), 49U);
    // Records with nothing but the plot's id: owned, cleared and still empty.
    for (const forsalesign* each : home.LandForSale) own({.zoneid = each->UniqueLandID});
    rebuild();
    enter(AreaName::Home, "sidewalk");
    // Taken while the plots are bare. After building, a place that had been walled in would be
    // missing from the list and no longer be checked.
    const std::vector<Vec2> standingPlaces = placesAtSigns(home);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The round doubles as the house's level, so each of the three houses stands once.
        save().HouseLevel = round;
        buildOnEveryPlot(home, round);
        crowd(home);
        expectNoTrapAtSigns(standingPlaces, home);
        // The residents come out after the check for traps, so that the next one has them to walk
        // to. They are taken away again before the plots change.
        residents().SetNHIdleChars();
        expectEverythingInReach(home, home.bounds().value());
        residents().reset();
    }
}

// Fills the slots with everything that fits them and walks the room again. Kinds that the room has
// no slot for are passed over.
TEST_F(HomeTest, NoFurnitureShutsOffADoorOrWallsTheCourierIn) {
    beginFreely();
    for (const restholder* room : areas().AllHouseRooms) {
        SCOPED_TRACE(room->name);
        areas().SetInteriorActive(room->name, false, "");
        // Found before any furniture is set up, for the same reason as on the plots: a place that
        // furniture shuts in has to be in the list already.
        const std::vector<Vec2> standingPlaces = placesAtSigns(*room);
        // All the pieces at once take up at least the floor that any choice of them does.
        for (const Template* entry : house().AllHouseCustumObjects)
            if (HouseObjectPlacement* slot = room->findSlot(entry->get<HouseCustumObject>()->MyType))
                slot->setUp(*entry);
        expectNoTrapAtSigns(standingPlaces, *room);
        expectEverythingInReach(*room, room->bounds().value());
    }
}

} // namespace
