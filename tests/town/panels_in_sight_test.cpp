#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/walking.h"
#include "support/game_test.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/gps/gps_guide.h"
#include "town/gps/in_reach.h"
#include "town/view/cameras.h"

#include <algorithm>

namespace {

class PanelsInSight : public GameTest {
protected:
    // On foot in the plaza, with the order still to pick up.
    void arriveInPlaza() {
        begin();
        Bot bot(test());
        const auto onFootInPlaza = [] {
            return game().area.RestPlaza && values.GameState == gamestate::maingame && !values.IgnoreInput &&
                   !game().StoryMode;
        };
        if (!bot.playUntil(onFootInPlaza, [&] { deliver(bot); })) bot.fail("never came to a plaza");
    }

    static std::vector<const AreaWarp*> restaurantDoors() {
        std::vector<const AreaWarp*> doors;
        for (const AreaWarp* warp : areas().ActiveInterior->Positions)
            if (!warp->TargetArea.empty() && warp->TargetArea.starts_with(game().area.name + "_"))
                doors.push_back(warp);
        std::ranges::sort(doors, {}, [](const AreaWarp* door) { return door->position().x; });
        return doors;
    }

    // Walks up to the door until its prompt is up, and gives the panels time to fade.
    void walkUpTo(const AreaWarp& door) {
        Bot bot(test());
        approach(bot, door);
        step(30);
    }

    // The front of the restaurant where the order waits.
    static Object& ordersRestaurant() {
        return *areas().ActiveInterior->object().child(restaurantFronts.at(game().orderToPickUp()->restarget));
    }

    static float alphaOf(const char* panel) { return engine().scene().findActive(panel)->get<Widget>()->alpha(); }
};

} // namespace

// At the plaza's right-hand end the camera stops, and the last restaurant lies under the order's reminder and the map.
TEST_F(PanelsInSight, TheyFadeOverTheDoorInReachAndNotElsewhere) {
    arriveInPlaza();
    const std::vector<const AreaWarp*> doors = restaurantDoors();
    ASSERT_EQ(doors.size(), 6);

    // The order's restaurant is kept in sight too, so it is the first one here, far from the others' panels.
    const auto first = std::ranges::find(restaurantFronts, doors.front()->object().parent()->name());
    game().orderToPickUp()->restarget = static_cast<int>(first - restaurantFronts.begin());
    walkUpTo(*doors[doors.size() / 2]);
    EXPECT_EQ(alphaOf("OrderWidget1"), 1);
    EXPECT_EQ(alphaOf("GPSWidget"), 1);

    walkUpTo(*doors.back());
    EXPECT_LT(alphaOf("OrderWidget1"), 0.5);
    EXPECT_LT(alphaOf("GPSWidget"), 0.5);
    EXPECT_EQ(alphaOf("tipbg"), 1);

    // At the left-hand end the first restaurant lies under the tip.
    walkUpTo(*doors.front());
    EXPECT_LT(alphaOf("tipbg"), 0.5);
    EXPECT_EQ(alphaOf("OrderWidget1"), 1);
}

// Back at the car with the food, the car is what the player walks to.
TEST_F(PanelsInSight, TheCarThatOffersToDriveOffIsKeptInSight) {
    arriveInPlaza();
    Bot bot(test());
    const auto atTheCar = [] {
        const arrivalspot* spot = areas().ActiveInterior->OrderArrival;
        return spot && spot->ReturnToCarClose;
    };
    if (!bot.playUntil(atTheCar, [&] { deliver(bot); })) bot.fail("never came back to the car");
    const Rect car = areas().ActiveInterior->OrderArrival->car().bounds();
    EXPECT_TRUE(std::ranges::any_of(picturesInReach(), [&](const Rect& picture) { return picture == car; }));
}

// The player looks for the order's restaurant wherever the courier stands, and the others are only passed by.
TEST_F(PanelsInSight, TheOrdersRestaurantIsKeptInSightUntilThePickUp) {
    arriveInPlaza();
    const auto kept = [](const Object& front) {
        return std::ranges::count(picturesInReach(), front.get<SpriteRenderer>()->bounds()) == 1;
    };
    const Object& waiting = ordersRestaurant();
    EXPECT_TRUE(kept(waiting));
    for (const char* name : restaurantFronts) {
        const Object& front = *areas().ActiveInterior->object().child(name);
        if (&front != &waiting) {
            EXPECT_FALSE(kept(front)) << name;
        }
    }
    for (DeliverOrder& order : game().CurrentOrder) order.OrderPickedUp = true;
    EXPECT_FALSE(kept(waiting));
}

// The buttons at the lower right fade over it too, and a faded button still answers a click.
TEST_F(PanelsInSight, TheMainButtonsFadeOverItAndStillWork) {
    arriveInPlaza();
    EXPECT_EQ(alphaOf("openmenu"), 1);
    Object& front = ordersRestaurant();
    const Rect view = cameras().MainCharacterCamera->view(engine().canvas().size());
    const Rect picture = front.get<SpriteRenderer>()->bounds();
    front.setPosition(front.position() + Vec2{view.max.x - picture.max.x, view.min.y - picture.min.y});
    step(30);
    EXPECT_LT(alphaOf("openmenu"), 0.5);
    play("click SM1 openmenu");
    EXPECT_EQ(state("/GameState"), "\"menus\"");
}
