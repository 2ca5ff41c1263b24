/*
 * Sends the bot on foot between the house, the neighborhood and two restaurants, once each with
 * keys, pad and touch. A failed walk throws out of play and so ends the test.
 */
#include "interface/input/touch_pad.h"
#include "town_test.h"

namespace {

struct Hands {
    const char* name;
    PlatformKind platform;
    bool pad;
};

class BotWalking : public TownTest, public testing::WithParamInterface<Hands> {};

TEST_P(BotWalking, FindsItsWayThroughDoorsAtTopSpeed) {
    // Set before the first play, which launches the game with these options.
    options.platform = GetParam().platform;
    if (GetParam().pad) play("pad attach switch");
    beginFreely();
    touchPad().ShowGamePad();
    save().UpAgi = 10;
    play("bot goto MCHouse_0_F2\nbot goto MainNeighborhood\nbot goto MCHouse_0_F1");
    enter("Plaza1_do", "entrance");
    play("bot goto Plaza1_dp\nexpect /area \"Plaza1_dp\"");
}

// The names become the endings of the test names, so they must differ and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BotWalking,
                         testing::Values(Hands{"Keys", PlatformKind::Windows, false},
                                         Hands{"Pad", PlatformKind::Linux, true},
                                         Hands{"Touch", PlatformKind::Android, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
