/*
 * Checks that a person who stops in front of the courier takes over the interact button only while
 * there, and that nothing is offered while a menu or a reading has the screen. The fixture puts an
 * idle figure right before the courier, where it is offered for a talk, and can move it off again.
 * Tests first bring the courier to a car, a sign or a house front, then compare the button's
 * picture and caption before and after.
 */
#include "core/text/texts.h"
#include "core/values.h"
#include "delivery/run_test.h"
#include "interface/pages/pages.h"
#include "playtest/bot/door.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town/areas/areas.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"

namespace {

// On a phone the interact button is the only way to act, so whoever stops in front of the courier and walks on must
// leave it as it was.
class PasserBy : public RunTest {
protected:
    // Picture and caption are checked together, since a lit button with the passer-by's old
    // caption would be just as wrong as a dark one.
    void expectOffered(const std::string& captionKey) {
        play("expect-has /buttons/SM1 \"enterbutton\"");
        EXPECT_EQ(label("SM1", "entertext"), texts().FindText(captionKey));
    }

    // Places someone 8 units above the courier, who is turned to face up, and keeps them from
    // wandering off. The two frames let the game notice them. As it returns a reference it cannot
    // use ASSERT, so callers check chatboxavailable themselves.
    idlechar& stopInFront() {
        idlechar& someone = *areas().ActiveInterior->MyIdleChars.at(0);
        someone.CanWander = false;
        someone.TryActivate(true);
        courier().face(MoveDirection::up);
        someone.object().setPosition(courier().position() + Vec2{0, 8});
        step(2);
        return someone;
    }

    // A failed ASSERT here leaves only this method, and the calling test goes on.
    void passBy() {
        idlechar& someone = stopInFront();
        ASSERT_TRUE(game().chatboxavailable);
        expectOffered("talk");

        // Far out of reach; the two frames give the button time to go back to what it offered
        // before.
        someone.object().setPosition(courier().position() + Vec2{0, 200});
        step(2);
        ASSERT_FALSE(game().chatboxavailable);
    }
};

TEST_F(PasserBy, LeavesTheButtonToTheHouseFront) {
    options.platform = PlatformKind::Android;
    begin();
    playUntilOnFootIn(gamestate::dropoff);
    Bot bot(test());
    approach(bot, *areas().ActiveInterior->StreetSigns.front()->DropOffSpots.front());
    expectOffered("readaddress");
    passBy();
    expectOffered("readaddress");
}

TEST_F(PasserBy, LeavesTheButtonToTheCar) {
    options.platform = PlatformKind::Android;
    begin();
    // Waits until nobody else can be talked to, or the button might offer that instead of the car.
    playUntil([] { return areas().canDriveOff() && !values.IgnoreInput && !game().chatboxavailable; });
    expectOffered("startdrving2");
    passBy();
    expectOffered("startdrving2");
}

// The menu drops whoever stood in front of the courier, and what is in reach must not then offer itself over the menu.
TEST_F(PasserBy, NothingIsOfferedOverTheMenu) {
    struct Place {
        const char* name;
        std::function<void()> reach;
    };
    // Each place gets a new game and its own way there, and the trace names the place in a
    // failure.
    for (const Place& place : {
             Place{"the car",
                   [this] {
                       playUntil(
                           [] { return areas().canDriveOff() && !values.IgnoreInput && !game().chatboxavailable; });
                   }},
             Place{"a house front",
                   [this] {
                       playUntilOnFootIn(gamestate::dropoff);
                       Bot bot(test());
                       approach(bot, *areas().ActiveInterior->StreetSigns.front()->DropOffSpots.front());
                   }},
             Place{"a sign",
                   [this] {
                       playUntilOnFootIn(gamestate::dropoff);
                       Bot bot(test());
                       const DHStreetSign& sign = *areas().ActiveInterior->StreetSigns.front();
                       approach(bot, "the sign", sign.object().position(), sign.detectrange,
                                [] { return game().DHSignIsClose; });
                   }},
         }) {
        SCOPED_TRACE(place.name);
        begin();
        place.reach();
        stopInFront();
        ASSERT_TRUE(game().chatboxavailable);
        // Opening the menu drops the person, which is the moment when the car, house or sign still
        // in reach could offer itself again.
        play("key Escape\nframes 3");
        ASSERT_TRUE(game().MainMenuOpen);
        EXPECT_EQ(label("AreaWarpParent", "text"), "");
        // The button is hidden under the menu, and nothing may arm it there.
        EXPECT_FALSE(pages().ButtonIsEnabled("SM1", "enterbutton"));
    }
}

// The button is dark while the sign is read, whoever steps in front, and then offers to talk to them.
TEST_F(PasserBy, SomeoneWhoStopsDuringAReadingIsOfferedAfterIt) {
    begin();
    playUntilOnFootIn(gamestate::dropoff);
    Bot bot(test());
    const DHStreetSign& sign = *areas().ActiveInterior->StreetSigns.front();
    approach(bot, "the sign", sign.object().position(), sign.detectrange, [] { return game().DHSignIsClose; });
    play("key Z\nframes 2");
    ASSERT_TRUE(values.IgnoreInput);
    stopInFront();
    ASSERT_TRUE(game().chatboxavailable);
    EXPECT_FALSE(pages().ButtonIsEnabled("SM1", "enterbutton"));

    // Input comes back at the end of the reading; one more frame lets the button turn to the
    // person who is waiting.
    stepUntil([] { return !values.IgnoreInput; });
    step();
    // Shows that the reading was completed and not broken off by the person stepping in.
    ASSERT_TRUE(sign.HasBeenRead);
    expectOffered("talk");
}

TEST_F(PasserBy, TheMenuStaysShutWhileTheyTalkOnTheCustomersStreet) {
    begin();
    playUntilOnFootIn(gamestate::dropoff);
    stopInFront();
    ASSERT_TRUE(game().chatboxavailable);
    play("key Z");
    // Waits for input to be accepted, so that the Escape below is turned down because of the talk
    // and not because keys are ignored.
    stepUntil([] { return game().TextDialogueOpen && !values.IgnoreInput; });
    play("key Escape\nframes 2");
    EXPECT_FALSE(game().MainMenuOpen);

    // At most five pages, so a talk that never ends fails the check after the loop instead of
    // hanging.
    for (int page = 0; page < 5 && game().TextDialogueOpen; ++page) {
        play("key Z");
        stepUntil([] { return !values.IgnoreInput; });
    }
    ASSERT_FALSE(game().TextDialogueOpen);
    play("key Escape\nframes 2");
    EXPECT_TRUE(game().MainMenuOpen);
}

} // namespace
