// The town is as big as its rules, its rewards and its texts take it to be.
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "delivery/orders/order_rules.h"
#include "engine/scene/template.h"
#include "town/addresses/street.h"
#include "town/areas/arrivalspot.h"
#include "town/home_test.h"
#include "town/house/house.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using namespace testing;
using Amounts = HomeTest;

// A name that is in the list twice counts once, so a repeated name makes the amount fall short.
std::size_t differentOnes(const std::vector<std::string>& names) {
    return std::set(names.begin(), names.end()).size();
}

TEST_F(Amounts, OfNamesAndRewards) {
    launch();
    EXPECT_EQ(differentOnes(texts().cnamesM), 100);
    EXPECT_EQ(differentOnes(texts().cnamesF), 100);
    EXPECT_EQ(differentOnes(texts().AllNHNameList), 50);
    EXPECT_EQ(differentOnes(rewards().RewardList), 75);
}

TEST_F(Amounts, EveryPlazaHasAllRestaurantsAndPlacesToFindThings) {
    launch();
    // The loop below would pass without looking at anything if the list were empty, so a wrong
    // number ends the test here.
    ASSERT_EQ(areas().AllRestPlazas.size(), 3);
    for (const PlazaHolder* holder : areas().AllRestPlazas) {
        const restholder& plaza = *holder->object().get<restholder>();
        SCOPED_TRACE(plaza.name);
        EXPECT_TRUE(plaza.VisitArea && !plaza.CanOrder);
        EXPECT_TRUE(plaza.Positions.at(0)->MarkerOnly) << "each drive overwrites its target";
        for (const arrivalspot* spot : plaza.ArrivalSpots) EXPECT_TRUE(spot->CanDriveAway) << spot->origin();
        EXPECT_GE(plaza.HiddenSpots.size(), 2);
        EXPECT_FALSE(plaza.BonusATMSpot.empty() || plaza.BonusMailboxSpot.empty());
        // Gathers the code of each food counter that is one door away from the plaza. The
        // comparison ignores the order, but a restaurant that is missing or there twice fails.
        std::vector<std::string> counters;
        for (const AreaWarp* door : plaza.Positions) {
            // Markers and blocked doors aren't followed. The area behind any other door is used at
            // once, so its TargetArea has to exist.
            if (door->MarkerOnly || door->BlockEntrance) continue;
            for (const AreaWarp* inside : areas().find(door->TargetArea)->Positions)
                if (inside->isFoodPickup) counters.push_back(inside->restcodename);
        }
        EXPECT_THAT(counters, UnorderedElementsAreArray(restaurantCodes));
    }
}

TEST_F(Amounts, OfStreetsHousesAndLanes) {
    launch();
    EXPECT_EQ(areas().AllNH.size(), 5);
    for (const restholder* neighbourhood : areas().AllNH) {
        SCOPED_TRACE(neighbourhood->name);
        EXPECT_TRUE(neighbourhood->VisitArea);
        for (const arrivalspot* spot : neighbourhood->ArrivalSpots) EXPECT_FALSE(spot->CanDriveAway) << spot->origin();
        // The limits hold for each neighbourhood and each street by itself, and the traces name
        // the one that breaks them.
        EXPECT_THAT(neighbourhood->StreetSigns.size(), AllOf(Ge(4), Le(8)));
        for (const DHStreetSign* street : neighbourhood->StreetSigns)
            EXPECT_THAT(street->DropOffSpots.size(), AllOf(Ge(4), Le(10))) << street->origin();
    }

    std::vector<int> lanes;
    // Starts each road at 0 and counts up for as long as there is a marker of that number. A road
    // with lane0, lane1 and lane2 ends at 3, and a gap in the numbers would end the count early.
    for (const restholder* road : areas().DriveAreas)
        for (lanes.push_back(0); road->findMarker("lane" + std::to_string(lanes.back()));) ++lanes.back();
    EXPECT_THAT(lanes, UnorderedElementsAre(2, 3, 4, 4));
}

TEST_F(Amounts, OfLandAndOfWhatCanStandOnIt) {
    begin();
    // Counts the plots still for sale that meet the condition, so a condition that is always true
    // counts all of those.
    const auto plotsThat = [](auto condition) {
        return std::ranges::count_if(
            plots().NHZones, [&](const forsalesign* plot) { return !plot->HasBeenPurchased && condition(*plot); });
    };
    EXPECT_EQ(plotsThat([](const forsalesign&) { return true; }), 48);
    EXPECT_GE(plotsThat([](const forsalesign& plot) { return plot.FacesRoad; }), 12);

    using enum NHCOTagOne;
    // Keeps the order of the list, which the check of the first five below depends on. Every entry
    // must have an NHCObject, as its tag is read without a check.
    std::vector<NHCOTagOne> kinds;
    for (const Template* entry : plots().AllNHCustomObjects) kinds.push_back(entry->get<NHCObject>()->MainTag);
    const std::pair<NHCOTagOne, int> amounts[] = {{naturaljunk, 5}, {misc, 3},   {housing, 11}, {business, 7},
                                                  {forest, 5},      {fields, 5}, {fences, 5},   {mailbox, 5}};
    for (const auto& [kind, amount] : amounts) EXPECT_EQ(std::ranges::count(kinds, kind), amount) << nameOf(kind);
    EXPECT_EQ(std::count(kinds.begin(), kinds.begin() + 5, naturaljunk), 5) << "a new game draws from the first five";
}

TEST_F(Amounts, EveryKindOfFurnitureHasOneSlotAndAChoiceOfThree) {
    launch();
    // A kind without a single piece has no entry here and so escapes the loop below; the number of
    // kinds is what reveals it.
    std::map<HouseItemType, int> pieces;
    // Placeholders don't count as a choice.
    for (const Template* entry : house().AllHouseCustumObjects)
        if (const auto* piece = entry->get<HouseCustumObject>(); !piece->isPlaceholder()) ++pieces[piece->MyType];
    EXPECT_EQ(pieces.size(), 43);
    for (const auto& [kind, count] : pieces) {
        EXPECT_GE(count, 3) << nameOf(kind);
        // Tells whether a room has a slot for this kind. With none in any room a piece would have
        // nowhere to go, and the kind must not turn up in a second room either.
        const auto hasSlot = [slot = kind](const restholder* room) { return room->findSlot(slot) != nullptr; };
        EXPECT_EQ(std::ranges::count_if(areas().AllHouseRooms, hasSlot), 1) << nameOf(kind);
    }
}

TEST_F(Amounts, RoomsOpenAsTheHouseGrows) {
    beginFreely();
    for (const auto& [level, rooms] : {std::pair{0, 2}, {1, 4}, {2, 6}}) {
        // Which rooms can be walked to is asked again after each change of the level, within the
        // same game.
        save().HouseLevel = level;
        EXPECT_EQ(std::ranges::count_if(areas().AllHouseRooms, [](const restholder* room) { return canWalkTo(*room); }),
                  rooms);
    }
}

} // namespace
