/*
 * Moves the courier through the areas of the town and checks what doors, counters, the car, street
 * numbers and the story make of it. Most tests begin freely or on a run with orders written
 * straight into the game, then place the courier and read the game's flags, the labels or the
 * save. Standing somewhere is what triggers prompts and doors, so the order of the moves matters.
 * The last test needs no game and checks the camera's zoom by itself.
 */
#include "core/audio/music.h"
#include "core/util/lists.h"
#include "interface/effects/pointers.h"
#include "town/addresses/street.h"
#include "town/areas/arrivalspot.h"
#include "town/view/cameras.h"
#include "town_test.h"

#include <set>

namespace {

class AreaTest : public TownTest {
protected:
    void beginRun(std::vector<DeliverOrder> orders) {
        beginFreely();
        game().hascurrentoder = true;
        // Points at the first order, whichever orders the test hands over.
        game().orderCarIndex = 0;
        game().CurrentOrder = std::move(orders);
    }
};

TEST_F(AreaTest, AnUnknownAreaChangesNothingAndAnUnknownMarkerLeavesTheCourier) {
    // Both names below are logged as missing, which would otherwise fail the test at shutdown.
    missesOnPurpose = true;
    beginFreely();
    const Vec2 place = courier().position();
    enter("Atlantis", "center");
    EXPECT_EQ(game().area.name, AreaName::GroundFloor);
    // The area exists but the marker doesn't: the area still changes, the courier keeps his place
    // and the visit isn't recorded.
    enter(AreaName::Upstairs, "attic");
    EXPECT_EQ(game().area.name, AreaName::Upstairs);
    EXPECT_EQ(courier().position(), place);
    EXPECT_FALSE(save().VisitUpstairs);
    EXPECT_TRUE(contains(test().recentLog, "Interior not found: Atlantis"));
    EXPECT_TRUE(contains(test().recentLog, "warp not found: MCHouse_0_F2"));
}

// The arrow that points a settled-in player outside stands over the door, and above the courier's head while he
// stands there, not over his face.
TEST_F(AreaTest, TheArrowToTheDoorStaysAboveTheCouriersHead) {
    beginFreely();
    save().AllDeliveryScore = {10, 20};
    enter(AreaName::GroundFloor, "center");
    const pointerbobworld& pointer = *pointers().OutsidePointer;
    ASSERT_TRUE(pointer.isOn());
    // Measured anew at each call, since the arrow moves; atRest keeps the first measurement.
    const auto arrow = [&] { return pointer.object().get<SpriteRenderer>()->bounds(); };
    const Rect atRest = arrow();
    standAt({atRest.center().x, atRest.min.y - 12});
    // Without this overlap the arrow would have no reason to move, and the check below would prove
    // nothing.
    ASSERT_TRUE(courier().MySprite->bounds().overlaps(atRest));
    step(3);
    EXPECT_GT(arrow().min.y, courier().MySprite->bounds().max.y);

    standAt(courier().position() + Vec2{60, 0});
    step(3);
    // Once he has stepped 60 aside the arrow is back within 8 units of its old height.
    EXPECT_LT(std::abs(arrow().min.y - atRest.min.y), 8);
}

TEST_F(AreaTest, ADoorLandedOnIsQuietUntilTheCourierHasSteppedAway) {
    beginFreely();
    enter(AreaName::Home, "mchouseentrance");
    const Vec2 door = areas().ActiveInterior->findWarp("mchouseentrance")->position();
    areas().SetInteriorActive(AreaName::Home, false, "");
    // He arrived at this very spot, so the door stays off until he has been away from it; 60 units
    // are enough.
    standAt(door);
    EXPECT_FALSE(game().HasActiveAreaWarp);
    standAt(door - Vec2{0, 60});
    standAt(door);
    EXPECT_TRUE(game().HasActiveAreaWarp);
    // A door in reach takes the orders away, and leaving it gives them back.
    EXPECT_FALSE(game().CanOpenOrders);
    standAt(door - Vec2{0, 60});
    EXPECT_FALSE(game().HasActiveAreaWarp);
    EXPECT_TRUE(game().CanOpenOrders);
}

TEST_F(AreaTest, TheHouseLevelDecidesWhereDoorsLead) {
    beginFreely();
    // play throws when a command fails, so this says that the hallway can't be reached at the
    // first house level.
    EXPECT_ANY_THROW(play("bot goto MC_Hallway"));
    save().HouseLevel = 2;
    enter(AreaName::GroundFloor, "center");
    // Each walk starts in the room where the last one ended, so the ways between the rooms are
    // tried too.
    for (const restholder* room : areas().AllHouseRooms) play("bot goto " + room->name);
    EXPECT_TRUE(save().VisitUpstairs);
}

TEST_F(AreaTest, OnlyTheCounterOfTheWaitingOrderShowsItsBagAndPrompts) {
    // The first order is already picked up, which leaves the second as the waiting one. The
    // counter of dp must therefore stay quiet.
    beginRun(
        {{.restcodename = "dp", .OrderPickedUp = true}, {.restarget = 4, .restcodename = "wings", .itemcount = 6}});
    enter("Plaza0_dp", "entrance");
    standAt(areas().markerPosition("pickup"));
    EXPECT_FALSE(game().HasActiveAreaWarp);
    enter("Plaza0_wings", "entrance");
    standAt(areas().markerPosition("pickup"));
    EXPECT_EQ(label("SM1", "entertext"), "Pick up order");
    EXPECT_EQ(label("TopPanel", "ordercount1"), "Order 2 of 2");
    EXPECT_EQ(game().CurrentOrder[1].FoodSprite, "foodbag_small");
    // Six wings gave the small bag above, so seven is where the medium one starts. For dp the
    // count of 15 doesn't matter: it gets the pizza bag where wings get the large one.
    EXPECT_STREQ(foodBagSprite("wings", 7), "foodbag_medium");
    EXPECT_STREQ(foodBagSprite("wings", 15), "foodbag_large");
    EXPECT_STREQ(foodBagSprite("dp", 15), "foodbag_pizza");
}

TEST_F(AreaTest, TheCarOffersTheDriveOnceAllFoodIsPickedUp) {
    beginRun({{.droppofftimeonly = "9:00"}});
    enter("Plaza0", "entranceleft");
    areas().ActiveInterior->FindArrivalSpot("TC");
    arrivalspot& spot = *areas().ActiveInterior->OrderArrival;
    const Vec2 beside = spot.MCLocation->position();
    standAt(beside);
    EXPECT_FALSE(areas().canDriveOff());
    // He hasn't moved; the flag and one frame are enough for the offer to appear.
    game().CurrentOrder[0].OrderPickedUp = true;
    step();
    EXPECT_TRUE(areas().canDriveOff());

    // This withdraws the offer although the food is aboard and he still stands there. Walking off
    // and coming back restores it.
    spot.AddForceReturn();
    step(5);
    EXPECT_FALSE(areas().canDriveOff());
    standAt(emptyLand);
    standAt(beside);
    EXPECT_TRUE(areas().canDriveOff());
    enter("Plaza0", "entranceleft");
    EXPECT_EQ(label("TopPanel", "pcentertext"), "Return to your car\nDeliver by 9:00");
}

TEST_F(AreaTest, EveryHouseGetsItsOwnNumberInsideItsStreetsBlock) {
    // Two orders, because each area below gets a first and a second drop.
    beginRun({{}, {}});
    for (restholder* area : areas().AllNH) {
        enter(area->name, area->Positions.at(0)->object().name());
        // The active order is the one whose address gets written, so it is set before each of the
        // two builds.
        game().CurrentOrderActive = 0;
        area->BuildStreets();
        game().CurrentOrderActive = 1;
        area->BuildSecondDrop();
        // One set for each area: a number may come back in another area, but not on another street
        // of the same one.
        std::set<int> numbers;
        for (const DHStreetSign* sign : area->StreetSigns) {
            for (const DHDropOff* house : sign->DropOffSpots) {
                EXPECT_TRUE(numbers.insert(house->MyAddress).second);
                EXPECT_TRUE(house->MyAddress >= sign->MinAddress && house->MyAddress <= sign->MaxAdress);
                // After the second build only its house is marked as the address; the first drop
                // has lost the mark.
                EXPECT_EQ(house->IsAdress, house == area->DropOff2);
            }
        }
        // The space before the number matters: without it, an address ending in 112 would pass for
        // house 12.
        EXPECT_TRUE(game().CurrentOrder[0].DeliveryAddress.ends_with(" " + std::to_string(area->DropOff1->MyAddress)));
        EXPECT_NE(game().CurrentOrder[1].DeliveryAddress, game().CurrentOrder[0].DeliveryAddress);
    }
    EXPECT_TRUE(contains(save().RewardsEarned, "Visit1"));
    EXPECT_FALSE(contains(save().RewardsEarned, "Visit2"));
}

TEST_F(AreaTest, TheMentorMeetsTheCourierOutsideOnlyAfterADelivery) {
    beginFreely();
    save().StoryLevel = 3;
    // At this point no delivery has been scored, so going out and back in leaves the story where
    // it was.
    play("bot goto MainNeighborhood\nbot goto MCHouse_0_F1");
    EXPECT_EQ(save().StoryLevel, 3);
    // A single score is enough for the next walk outside to move the story on.
    save().AllDeliveryScore = {10};
    play("bot goto MainNeighborhood");
    EXPECT_EQ(save().StoryLevel, 4);
    EXPECT_TRUE(game().CanOpenMenu);
    stepUntil([] { return music().playing() == Track::NeighborhoodIntro; }, 60);
    play("bot goto MCHouse_0_F1");
}

TEST(CameraFit, TakesTheWholeZoomWhoseViewIsNearest) {
    // The values fit a wanted view height of 250. At 333, zoom 1 shows 333, which is 83 off, and
    // zoom 2 shows 166.5, which is 83.5 off; at 334 it is 84 against 83, so zoom 2 wins. At 600
    // both 300 and 200 are 50 off, and the smaller zoom is taken.
    const std::pair<int, float> zoomByHeight[] = {{200, 1}, {333, 1},  {334, 2}, {600, 2},
                                                  {720, 3}, {1080, 4}, {1440, 6}};
    for (const auto& [height, zoom] : zoomByHeight) EXPECT_EQ(fitCamera({}, {1280, height}).ratio, zoom) << height;

    // By height alone 1080 gets zoom 4, as in the table; here the width decides and raises it to
    // 5. The size is half the view: 2560 / 5 / 2 = 256 and 1080 / 5 / 2 = 108.
    const CameraFit wide = fitCamera({.maxCameraWidthEnabled = true}, {2560, 1080});
    EXPECT_EQ(wide.ratio, 5);
    EXPECT_EQ(wide.cameraSize, (Vec2{256, 108}));
    EXPECT_EQ(wide.contraintUsed, ConstraintType::Horizontal);
}

} // namespace
