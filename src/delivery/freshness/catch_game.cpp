/*
 * Drops food for a limited time and counts what the bag catches. After the countdown, play() makes
 * one pass a frame: it shortens the time left, drops the next item when its pause is over and
 * moves the bag. A catch arrives through FreshnessV2ItemHit, which raises the order's freshness,
 * the saved count and the round's count; grantRewards works from those two counts. setPlaying
 * opens and closes the round, and the bag moves only while it is open.
 */
#include "delivery/freshness/catch_game.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "delivery/freshness/counter.h"
#include "delivery/freshness/freshv2itemdrop.h"
#include "delivery/games/sparkles.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "interface/input/controls.h"

namespace {

constexpr int introTexts = 5;
constexpr float bagHeight = -205;
constexpr float freshnessPerCatch = 0.025F;
// In frames.
constexpr int shortestPause = 35;
constexpr int longestPause = 69;
constexpr double timeUpSeconds = 1;

constexpr std::array popScales{1.1F, 1.21F, 1.331F, 1.15F};
constexpr double popStepSeconds = 0.05;

} // namespace

CatchGame::CatchGame() : FreshnessGame("FreshnessV2", introTexts) {}

void CatchGame::configure(Fields& fields) {
    fields.require("FreshV2MainBag", FreshV2MainBag);
    fields.require("FreshV2DropItems", FreshV2DropItems);
    fields.require("FreshV2Left", FreshV2Left);
    fields.require("FreshV2Right", FreshV2Right);
    if (FreshV2DropItems.empty()) fields.fail("needs something to drop");
}

void CatchGame::create() {
    onClick("PUFGMainStartV2", [this] { PUFGMainStart(); });
    onClickValue("FreshnessV2Scroll", [this](int direction) { FreshnessV2Scroll(direction); });
}

void CatchGame::reset() {
    FreshnessGame::reset();
    setPlaying(false);
    // A pop that was cut short would leave the flag up and the bag enlarged, and no later pop
    // could start, so both are put back.
    v2bagpopactive = false;
    FreshV2MainBag->setLocalScale({1, 1});
}

void CatchGame::prepare() {
    setPlaying(false);
    FreshV2DropItems.front()->ExamplePlacement();
    FreshV2MainBag->setLocalPosition({0, bagHeight});
    v2lasthitname.clear();
    freshv2caughtthisround = 0;
    fv2currentitem = 0;
    // With no ticks to wait, the first frame of play drops an item at once.
    fv2ticksforitem = 0;
    page.setText("ctext", texts().FindText("ctextv2pc"));
    page.setText("CD", "");
    page.setText("freshscore", "");
}

Routine CatchGame::play() {
    showFreshness();
    co_await page.countDown();

    values.IgnoreInput = false;
    setPlaying(true);
    page.show("StartWidget", false);
    music().PlayMusic(Track::Games, Track::GamesIntro);
    float timeLeft = timeLimit();
    while (timeLeft > 0) {
        timeLeft -= timerStep();
        page.showTime(timeLeft);
        co_await endOfFrame();
        dropWhenDue();
        steerBag();
    }

    sounds().PlayUISound(Sound::TimeUp);
    values.IgnoreInput = true;
    // Hides the items as well, so nothing is left falling during the closing wait.
    setPlaying(false);
    page.showResult(texts().FindText("timeup"));
    takeFood();
    co_await seconds(timeUpSeconds);
}

void CatchGame::grantRewards() const {
    // The first set of rewards goes by the catches saved over all rounds, the second by this round
    // alone.
    rewards().grantFrom(save().FreshV2ItemsCaught,
                        {{25, "freshgamev21"}, {75, "freshgamev22"}, {150, "freshgamev23"}, {300, "freshgamev24"}});
    rewards().grantFrom(freshv2caughtthisround, {{12, "foodcatch1"}, {18, "foodcatch2"}, {24, "foodcatch3"}});
}

// Play begins and ends with nothing in the air.
void CatchGame::setPlaying(bool playing) {
    freshv2isplaying = playing;
    page.enable("scrollleft", playing);
    page.enable("scrollright", playing);
    for (freshv2itemdrop* item : FreshV2DropItems) item->Hide();
}

void CatchGame::dropWhenDue() {
    // A pause of 35 lets 35 frames go by and drops on the 36th. It counts frames, not seconds.
    if (--fv2ticksforitem >= 0) return;
    fv2ticksforitem = chance().range(shortestPause, longestPause + 1);
    // The index moves on before the drop, so with several items the round starts with the second
    // one and wraps round to the first. A single item is simply dropped again.
    fv2currentitem = (fv2currentitem + 1) % FreshV2DropItems.size();
    FreshV2DropItems[fv2currentitem]->TurnOn();
}

void CatchGame::steerBag() {
    // With both directions held the two moves cancel out, except at the left edge, where the first
    // is clamped and the second still moves the bag.
    if (controls().isHeld(Action::Left) || ui().isTouched(*FreshV2Left)) FreshnessV2Scroll(-1);
    if (controls().isHeld(Action::Right) || ui().isTouched(*FreshV2Right)) FreshnessV2Scroll(1);
}

void CatchGame::FreshnessV2Scroll(int direction) {
    // The direction multiplies the step, so anything but -1 or 1 is refused, whichever control
    // sent it.
    if (!freshv2isplaying || values.IgnoreInput || std::abs(direction) != 1) return;
    constexpr float limit = freshv2itemdrop::fieldHalfWidth;
    // At 60 frames a second a step is 240 / 60 = 4 units.
    const float x = bagX() + static_cast<float>(direction) * frameTime() * bagSpeed;
    FreshV2MainBag->setLocalPosition({std::clamp(x, -limit, limit), bagHeight});
}

void CatchGame::FreshnessV2ItemHit(const std::string& name) {
    // Stores the new name and compares it with the one before, so an item reported several times
    // in a row counts once. prepare clears the name, which lets any item be the first catch of a
    // round.
    if (std::exchange(v2lasthitname, name) == name) return;
    setFreshness(orderAtCounter().FreshnessMeter + freshnessPerCatch);
    sounds().PlayUISound(Sound::RightPick);
    ++save().FreshV2ItemsCaught;
    ++freshv2caughtthisround;
    v2bagpopstart();
    sparkles().playAt(*FreshV2MainBag);
}

void CatchGame::v2bagpopstart() {
    // One pop runs at a time. A second one started halfway would take the enlarged bag for its
    // resting size.
    if (!std::exchange(v2bagpopactive, true)) startRoutine(v2bagpopcor());
}

Routine CatchGame::v2bagpopcor() {
    const Vec2 resting = FreshV2MainBag->localScale();
    // Each factor applies to the resting scale, not to the step before, so the bag peaks at 1.331
    // times its size and is back after four steps, 0.2 seconds.
    for (const float factor : popScales) {
        FreshV2MainBag->setLocalScale(resting * factor);
        co_await seconds(popStepSeconds);
    }
    FreshV2MainBag->setLocalScale(resting);
    co_await endOfFrame();
    v2bagpopactive = false;
}
