/*
 * Drives the car in the running game and checks turbo, collisions, pausing, scenery and arrival.
 * The fixture puts one order straight into the car, sends it off through DriveTransfers and closes
 * the help page, so a test begins on the open road. From there cruise() passes time on an emptied
 * road and putAhead() places a single obstacle, which keeps random traffic out of the figures. The
 * tests read the results from the game's shared objects, such as drive(), traffic() and save().
 */
#include "core/maingame.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/drive.h"
#include "driving/drive/drive_transfers.h"
#include "driving/drive/roadside_scenery.h"
#include "driving/traffic/collisions.h"
#include "driving/traffic/drive_obstacle.h"
#include "driving/traffic/traffic.h"
#include "driving/turbo/turbo.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/driving.h"
#include "support/game_test.h"
#include "town/areas/areas.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

class Driving : public GameTest {
protected:
    // To the help page, with one order in the car.
    void getOnRoad(int road = 0) {
        begin();
        game().hascurrentoder = true;
        game().orderCarIndex = 0;
        game().OrderActiveCar()->CarId = "HC";
        // The trip must be complete before driveOff(): the order already counts as picked up, so
        // no restaurant visit is needed, and its road is the one the caller chose.
        game().CurrentOrder = {{.RoadTarget = road, .OrderPickedUp = true, .DistanceRemain = 70}};
        feature<DriveTransfers>().driveOff();
        stepUntil([] { return game().drivehelpopen && !values.IgnoreInput; });
    }

    void setOff(int road = 0) {
        getOnRoad(road);
        step(61);
        play("click DriveHelpScreen dhelpexit");
    }

    void cruise(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Cleared before each single step, as new traffic can appear during a long stretch and
            // a hit would change the speed.
            traffic().clearRoad();
            step();
        }
    }

    static DriveObstacle& putAhead(const char* name, float distance) {
        // Straight ahead at the car's own height, so the car meets it unless it steers away. The
        // name must be a template of the scene, because the result is dereferenced.
        const Vec2 place = car().position() + Vec2{distance, 0};
        return *traffic().spawn(*engine().scene().findTemplate(name), place).get<DriveObstacle>();
    }

    // What stands by the road that is driven: each thing's sprite, and how far from the road's start it stands.
    static std::multiset<std::pair<std::string, float>> roadsideInView() {
        // A multiset, so that two equal sprites at one place still count as two.
        std::multiset<std::pair<std::string, float>> seen;
        for (const RoadsideScenery* roadside : areas().ActiveInterior->object().collect<RoadsideScenery>()) {
            const float start = roadside->object().position().x;
            for (const auto& thing : roadside->object().children())
                if (const SpriteRenderer* look = thing->get<SpriteRenderer>(); look && look->sprite())
                    seen.emplace(look->sprite()->name, thing->position().x - start);
        }
        return seen;
    }

    static CarWorldChar& car() { return *drive().MainWorldCar; }
    // Needs an order in hand, which getOnRoad() provides.
    static DeliverOrder& order() { return game().CurrentOrder.front(); }
};

TEST_F(Driving, TheTurboGoesFromFortyToSixtyToFiftyAndBackAndThenCoolsDown) {
    setOff();
    drive().drivecurrentspeed = 40;
    play("key C");
    EXPECT_EQ(drive().drivecurrentspeed, 60);
    cruise(115);
    EXPECT_EQ(drive().drivecurrentspeed, 50);
    cruise(90);
    // Pressed while the turbo cools down, so it must not raise the speed again. The label then
    // shows a count that begins with 1.
    play("key C");
    EXPECT_EQ(drive().drivecurrentspeed, 40);
    EXPECT_THAT(label("DriveControl", "turbotext"), testing::StartsWith("Turbo (1"));
    cruise(14 * 60);
    EXPECT_EQ(label("DriveControl", "turbotext"), "Turbo!");
}

TEST_F(Driving, AHitCountsOnceCostsRepairsAndSlowsTheCarUnlessTheTurboRuns) {
    setOff();
    drive().drivecurrentspeed = 50;
    putAhead("pothole_large0", 50);
    step(28);
    // The car needs several frames to pass over the pothole, yet the hit is counted once.
    EXPECT_EQ(save().DriveObstacle, 1);
    EXPECT_FLOAT_EQ(order().CarMaintCosts, 0.14F * 0.65F);
    cruise(60);
    // The hit takes away 27.5 per cent of the speed: 50 becomes 36.25.
    EXPECT_NEAR(drive().drivecurrentspeed, 50 * 0.725, 0.4);
    EXPECT_FALSE(values.IgnoreInput);
    EXPECT_FALSE(collisions().driveperfectscore);

    play("key C");
    putAhead("junk_pile", 50);
    step(20);
    EXPECT_EQ(save().DriveObstacle, 2);
    // With the turbo running the hit is still counted, but the repair costs stay at the first
    // hit's 0.091.
    EXPECT_FLOAT_EQ(order().CarMaintCosts, 0.14F * 0.65F);
}

TEST_F(Driving, ACarThatRunsIntoAnotherLeavesItsOwnWreck) {
    setOff();
    const DriveObstacle& slow = putAhead("car_slow", 160);
    // Placed 60 units behind the slow car, so it runs into that car before the player is involved.
    const DriveObstacle& speeder = putAhead("car_speeder", 100);
    step(12);
    EXPECT_FALSE(slow.isKnockedOut());
    EXPECT_TRUE(speeder.isKnockedOut());
    // The wreck is the newest thing on the road and so the last in the list.
    EXPECT_EQ(traffic().onRoad().back()->get<SpriteRenderer>()->sprite()->name, speeder.CharId + "_wreck");
}

TEST_F(Driving, OneEscapePausesOnceAndThePauseHoldsCarAndClock) {
    setOff();
    play("key Escape down\nframes 5");
    const Vec2 place = car().position();
    const double played = save().SecondsPlayed;
    // Escape stays down for 400 more frames, which must not count as a second press and resume the
    // drive. Neither that time nor the C pressed during the pause may change anything checked
    // below.
    play("frames 400\nkey Escape up\nframes 2\nkey C");
    EXPECT_EQ(car().position(), place);
    EXPECT_EQ(save().SecondsPlayed, played);
    EXPECT_EQ(order().HeatLevel, 100);
    EXPECT_EQ(save().DriveCameraFollow, 0);

    // A fresh press after the release ends the pause.
    play("key Escape down\nframes 10");
    EXPECT_GT(car().position().x, place.x);
    EXPECT_FALSE(game().drivesectionpause);
}

TEST_F(Driving, OnAPhoneThePausePageCoversTheTurbo) {
    options.platform = PlatformKind::Android;
    setOff();
    play("frames 2\nclick DriveControl openmenu\nframes 2");
    ASSERT_TRUE(game().drivesectionpause);
    // The click lands on the page that lies over the button, so the turbo must still be unspent.
    // After resuming, the same click starts it.
    play("click DriveControl turbobutton");
    EXPECT_TRUE(turbo().isReady());
    play("click DrivePause resume\nclick DriveControl turbobutton");
    EXPECT_TRUE(turbo().driveboostactive);
}

TEST_F(Driving, AHitAtTheFinishDoesNotLetTheCourierWalkOffInTheDark) {
    setOff();
    cruise(1);
    while (drive().drivingprogress < 0.9F) cruise(1);
    // Brings the car close to the finish, so that the hit placed below is still playing out when
    // the drive ends.
    cruise(285);
    drive().drivecurrentspeed = drive().profile.drivemaxspeed;
    putAhead("car_slow", 44);
    stepUntil([] { return values.GameState == gamestate::dropoff; });
    // A hit normally ends with input given back. Here the change to the drop-off is under way, and
    // input must stay blocked until that is over.
    EXPECT_TRUE(values.IgnoreInput);
}

TEST_F(Driving, ADriveOnARoadDrivenBeforeOpensOnAnotherStretchOfItsRoadside) {
    begin();
    std::map<int, std::multiset<std::pair<std::string, float>>> openings;
    for (int drive = 0; drive < 6; ++drive) {
        play("bot until /GameState \"driving\"\nframes 2");
        const auto opening = roadsideInView();
        ASSERT_FALSE(opening.empty());
        // try_emplace leaves an existing entry alone, so for a road seen before, earlier is its
        // first opening and firstTime is false.
        const auto [earlier, firstTime] = openings.try_emplace(order().RoadTarget, opening);
        if (!firstTime) {
            EXPECT_NE(opening, earlier->second);
            return;
        }
        // Finishes this drive, so that the next search finds a new one and not the same.
        play("bot until /GameState \"dropoff\"");
    }
    FAIL() << "no road was driven twice";
}

class EveryRoad : public Driving, public testing::WithParamInterface<int> {};

TEST_P(EveryRoad, KeepsTheCarOnTheAsphaltAndLeadsToTheCustomer) {
    setOff(GetParam());
    play("key Up down");
    // Long enough to reach the edge, where the car must be held a little beyond the middle of the
    // outermost lane. The lanes are listed from the top down.
    cruise(300);
    EXPECT_NEAR(car().position().y, traffic().lanes().front() + 9, 4);
    play("key Up up\nkey Down down");
    cruise(300);
    EXPECT_NEAR(car().position().y, traffic().lanes().back() - 8, 4);
    play("key Down up");

    Bot bot(test());
    driveToCustomer(bot);
    EXPECT_EQ(game().area.name, "NH0");
    EXPECT_TRUE(traffic().onRoad().empty());
    EXPECT_THAT(order().DeliveryAddress, testing::Not(testing::IsEmpty()));
    EXPECT_GE(order().MilesDriven, 7);
}

// The end of the range is left out, so the roads are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Roads, EveryRoad, testing::Range(0, 4));

} // namespace
