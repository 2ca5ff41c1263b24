/*
 * Plays the screen where an order is offered and the car choice that follows it. The tests answer
 * offers with keys and clicks, then check which windows are open, what the save records about the
 * answers and which car is driven. Accepting takes several separate presses: one opens the cars,
 * one picks a car and brings up a question, and one confirms it.
 */
#include "delivery/departure/car_choice.h"
#include "delivery/run_test.h"
#include "town/plots/build_mode.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST_F(RunTest, TheFirstOfferCannotBeRefusedAndEachPressDoesOneThing) {
    begin();
    playUntilOffer();
    // The four ways to refuse are tried in a row, and the offer must outlast them all.
    play("key X\nkey C\nclick Orders reject\nclick Orders exit2");
    ASSERT_TRUE(orderScreen().awaitsAnswer());

    // Held for several frames, the press may open the cars but must not go on to pick one.
    play("key Z down\nframes 5\nkey Z up\nframes 1");
    EXPECT_TRUE(carChoice().isOpen() && !game().dialoguelargevisible);
    play("key C\nkey Z\nkey X");
    EXPECT_TRUE(carChoice().isOpen() && !game().dialoguelargevisible);
    play("key Z\nkey Z\nframes 2");
    EXPECT_FALSE(game().dialoguelargevisible);
    EXPECT_EQ(values.GameState, gamestate::prepgame);
    EXPECT_EQ(save().StoryLevel, 3);
    EXPECT_THAT(save().AcceptStat, ElementsAre(true));
}

TEST_F(RunTest, EveryOfferShownIsRecordedOnce) {
    beginPastFirstRun();
    save().RejectXX = 2;
    // The third entry refuses while Confirm is held, the last from within the car choice.
    for (const char* refusal :
         {"click Orders reject", "key X", "key Z down\nkey X\nkey Z up", "key C", "key Z\nkey C"}) {
        playUntilOffer();
        play(refusal);
    }
    // The offer is gone, so further presses must not add a sixth refusal.
    play("key C\nframes 5\nkey C");
    EXPECT_THAT(save().AcceptStat, ElementsAre(true, false, false, false, false, false));
    EXPECT_EQ(save().OrdersPresented, 6);
    EXPECT_EQ(save().Messages.front().idname, "test1");
    EXPECT_EQ(values.GameState, gamestate::maingame);
    EXPECT_TRUE(game().CurrentOrder.empty());
    EXPECT_EQ(state("/focus"), "{}");
}

TEST_F(RunTest, CarsArePagedByFoursAndTheChosenOneDrives) {
    beginPastFirstRun();
    save().CurrentCars = {{"TC"}, {"HC"}, {"FT"}, {"VJ"}, {"SW"}, {"CC"}};
    playUntilOffer();
    // Six cars at four to a page put CC, the sixth, on page 2.
    play("key Z\nkey Up\nkey Right\nkey Right\nexpect-fits");
    EXPECT_EQ(label("CarSelectMenu", "page"), "Page 2 of 2");
    play("key Z\nkey C");
    ASSERT_TRUE(game().dialoguelargevisible && carChoice().isOpen());
    play("bot deliver");
    EXPECT_EQ(save().LastCarUsed, "CC");
    EXPECT_GT(save().CurrentCars[5].MilesDriven, 0);
}

TEST_F(RunTest, OpeningTheOrdersByAClickEndsBuildModeAndItsPrompt) {
    beginPastFirstRun();
    play("bot sign H1F1Con");
    ASSERT_TRUE(game().buylandclose);
    play("click SM1 opendeliver\nexpect /GameState \"startdeliver\"");
    EXPECT_FALSE(buildMode().CNHModeActive);
    EXPECT_FALSE(game().buylandclose);
}

} // namespace
