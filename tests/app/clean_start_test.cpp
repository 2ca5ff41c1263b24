/*
 * Checks that saving and quitting at an awkward moment leaves nothing that a new game could show.
 * For each Moment the test takes an impression of a fresh game, relaunches into a veteran's save,
 * brings the bot to the moment and quits. It then begins another game, compares the two
 * impressions and plays on for two deliveries.
 */
#include "core/maingame.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/menu.h"
#include "playtest/json.h"
#include "support/game_test.h"

namespace {

// A moment at which a player may save and quit: the commands lead towards it, and then the bot delivers until it comes.
struct Moment {
    const char* name;
    const char* commands = "";
    // By default a moment has come at once, so one described by commands alone needs no condition.
    bool (*hasCome)() = [] { return true; };

    // GoogleTest finds this by its name and prints the moment's name where it would otherwise
    // print the bytes of the struct.
    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class QuittingAt : public GameTest, public testing::WithParamInterface<Moment> {
protected:
    // All that the player sees of a game, and all that decides what they may do.
    Json impression() {
        Json seen;
        for (const char* member : {"/GameState", "/area", "/courier", "/labels", "/sprites", "/buttons", "/focus",
                                   "/orders", "/hascurrentoder", "/stackedorderpresent", "/CurrentOrderActive"})
            seen[member] = Json::parse(state(member));
        return seen;
    }
};

TEST_P(QuittingAt, LeavesNothingBehindForANewGame) {
    begin();
    const Json atLaunch = impression();

    laySavedGame("veteran");
    launch();
    play(std::string("bot continue 0\n") + GetParam().commands);
    {
        Bot bot(test());
        // Quitting goes through the menu, so a moment counts only while input is accepted and the
        // menu may be opened.
        const auto isDue = [] { return GetParam().hasCome() && !values.IgnoreInput && game().CanOpenMenu; };
        const auto work = [&] {
            for (int run = 0; run < 20; ++run) deliver(bot);
        };
        // The condition is asked first, so a moment that the commands have already reached needs
        // no deliveries.
        ASSERT_TRUE(isDue() || bot.playUntil(isDue, work));
        if (!game().MainMenuOpen) openMenu(bot);
        saveAndQuit(bot);
    }
    // The veteran's save holds slot 0, so the new game has to be in slot 1.
    play("bot begin\nexpect /SaveSlot 1");
    // Equal impressions give an empty list of differences. Anything left behind appears in the
    // failure message under the member it belongs to.
    EXPECT_EQ(lineOf(Json::diff(atLaunch, impression())), "[]");
    play("bot deliver 2\nexpect-nothing-missing");
}

constexpr const char* throughTheMenu = R"(key Escape
    click SM1 rewards
    key Right
    click SM1 message
    key Z
    key X
    key X
    click SM1 upgrades
    key Z
    key Z
    key X
    key X
    click SM1 debtpay
    key Z
    key Z
    key X
    key X
    click SM1 settings
    key X)";

bool onFoot() {
    return values.GameState == gamestate::maingame;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, QuittingAt,
    testing::Values(Moment{"menu_pages", throughTheMenu}, Moment{"furnishing", "key V"},
                    Moment{"building", "bot goto MainNeighborhood\nkey V"},
                    Moment{"a_shop_door", "", [] { return game().area.RestPlaza && game().HasActiveAreaWarp; }},
                    Moment{"the_car", "", [] { return game().area.RestPlaza && game().ReadyToDrive(); }},
                    Moment{"a_stacked_offer", "", [] { return game().stackedorderpresent && onFoot(); }},
                    Moment{"a_house", "", [] { return game().DHHasAddress; }},
                    Moment{"the_second_order", "",
                           [] { return game().CurrentOrderActive == 1 && game().DHHasAddress; }}));

} // namespace
