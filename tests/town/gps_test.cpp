/*
 * Checks the map panel in the plaza and on a delivery run: where its icons stand, when they are
 * redrawn, where the panel shows and when it fades. The fixture chooses the car's spot and makes
 * the hidden items before it builds the icons, so the car is icon 7 and the first hidden item icon
 * 8.
 */
#include "engine/ui/image.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "town/areas/arrivalspot.h"
#include "town/finds/finds.h"
#include "town/finds/hidden_item.h"
#include "town/gps/gps_guide.h"
#include "town/town_test.h"

#include <set>

namespace {

class Gps : public TownTest {
protected:
    // After the courier and the six restaurants.
    static constexpr int carIcon = 7;

    void arriveInPlaza() {
        beginFreely();
        enter("Plaza0", "entranceleft");
        areas().ActiveInterior->FindArrivalSpot("TC");
        finds().CreateHiddenItems(true);
        gps().BuildGPSNav();
    }

    static Vec2 icon(int index) { return gps().NavGpsSprites.at(index)->object().localPosition(); }
    bool shows(const std::string& child) { return !state("/sprites/GPSPanel/" + child).empty(); }
};

} // namespace

TEST_F(Gps, IconsStandAtAFifthOfTheDistanceAndInsideTheFrame) {
    arriveInPlaza();
    const Vec2 car = areas().ActiveInterior->OrderArrival->object().position();
    // Each pair holds the car's offset from the courier and the icon's place. 100 / 5 is 20, but
    // 1000 / 5 would be 200 and is held at 145 sideways and 82 upwards, each axis by itself.
    const std::pair<Vec2, Vec2> cases[] = {
        {{100, 0}, {20, 0}}, {{0, 50}, {0, 10}}, {{1000, -100}, {145, -20}}, {{-1000, 1000}, {-145, 82}}};
    for (const auto& [carFromCourier, expected] : cases) {
        courier().GivePosition(car - carFromCourier);
        gps().NacGPSUpdate();
        EXPECT_EQ(icon(carIcon), expected);
    }
}

TEST_F(Gps, ItIsRedrawnAfterWalkingAndThenDropsWhatWasTaken) {
    arriveInPlaza();
    // Counting from zero, 15 frames of walking fall short of a redraw and 10 more bring it. Until
    // then the taken item keeps its icon.
    courier().WalkingStepsTracker = 0;
    const Vec2 before = icon(carIcon);
    finds().CurrentHiddenItems[0]->TurnOff();
    play("key Left down\nframes 15\nkey Left up\nframes 61");
    EXPECT_EQ(icon(carIcon), before);
    EXPECT_TRUE(shows("iconsprite8"));

    play("key Left down\nframes 10\nkey Left up\nframes 61");
    EXPECT_GT(icon(carIcon).x, before.x);
    EXPECT_FALSE(shows("iconsprite8"));
    EXPECT_TRUE(shows("iconsprite9"));
    EXPECT_FALSE(shows("iconsprite13"));
}

TEST_F(Gps, ItShowsOnlyOutdoorsOnARunAndWhenSwitchedOn) {
    begin();
    std::set<std::string> shownIn;
    const auto watchARun = [&] {
        Bot bot(test());
        const auto note = [&] {
            // Two letters are enough to tell the areas apart: "Plaza0" is noted as "Pl".
            if (game().navgpsshown) shownIn.insert(game().fooddropprogress ? "door" : game().area.name.substr(0, 2));
            EXPECT_FALSE(game().navgpsshown && game().area.RestaurantInterior);
            // Never stops the bot early, so the whole delivery is watched.
            return false;
        };
        bot.playUntil(note, [&] { deliver(bot); });
    };
    watchARun();
    EXPECT_EQ(shownIn, (std::set<std::string>{"NH", "Pl"}));

    shownIn.clear();
    game().Settings.gpsenabled = false;
    watchARun();
    EXPECT_TRUE(shownIn.empty());
}

TEST_F(Gps, ItFadesWhileTheCourierIsBehindIt) {
    arriveInPlaza();
    const Widget& map = *engine().scene().findActive("GPSWidget")->get<Widget>();
    step(30);
    EXPECT_EQ(map.alpha(), 1);
    const Rect land = areas().ActiveInterior->bounds().value_or(Rect{});
    standAt({land.max.x - 60, land.center().y});
    step(30);
    EXPECT_LT(map.alpha(), 0.5);
}
