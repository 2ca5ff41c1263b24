/*
 * Carries a counter game through the stages that do not depend on which game it is. StartPUFG
 * shows a text box, and closing that box starts PUFGMainCor, which opens the page, calls the
 * derived class's prepare, waits for the start, awaits play, shows the result and goes back to
 * walking. The freshness lives in the order at the counter, so the result line reports whatever
 * play last stored there.
 */
#include "delivery/freshness/freshness_game.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "delivery/freshness/counter.h"
#include "engine/platform/random.h"
#include "interface/dialogue/text_box.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "town/areas/area_moves.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"

namespace {

constexpr int baseSeconds = 20;
constexpr double readingSeconds = 1;
constexpr double resultSeconds = 3;

} // namespace

void FreshnessGame::reset() {
    stopAllRoutines();
    // The routine that would have cleared this has just been stopped, and awaitsStart would
    // otherwise stay true.
    pufgawaitstart = false;
    page.hide();
}

void FreshnessGame::StartPUFG() {
    courier().face(MoveDirection::up);
    hideOrderWidget();
    hideWalkingControls();
    areaMoves().HideAreaWarp();
    textBox().ShowTextBox("pufgtext" + std::to_string(chance().range(0, introTextCount)));
    textBox().TextBoxCloseAction.connect(this, [this] { OpenPUFG(); });
    values.GameState = gamestate::puzzle;
    game().pufgrunning = true;
}

void FreshnessGame::OpenPUFG() {
    music().StopMusic();
    sounds().PlayUISound(Sound::PageOpen);
    startRoutine(PUFGMainCor());
}

Routine FreshnessGame::PUFGMainCor() {
    page.open(false);
    page.show("StartWidget", true);
    page.show("iwidget", true);
    page.showStartButton(false);
    page.showResult("");
    prepare();
    co_await awaitStart();

    page.show("iwidget", false);
    page.showStartButton(false);
    co_await play();

    page.showResult(freshnessText("pufgend", orderAtCounter().FreshnessMeter));
    sounds().PlayUISound(Sound::GameResult);
    co_await seconds(resultSeconds);

    page.hide();
    returnToWalking();
    music().PlayMusic(Track::Delivery, Track::DeliveryIntro);
    grantRewards();
}

Routine FreshnessGame::awaitStart() {
    // The loop below asks whether Confirm is down, not whether it was just pressed. Without this
    // pause, a key still held from before could start the game at once.
    values.IgnoreInput = true;
    co_await seconds(readingSeconds);
    values.IgnoreInput = false;
    // The text box brought the tip back when it closed.
    topPanel().TipBoxAdjust(true);
    page.showStartButton(true);
    // Two ways lead out of the wait: PUFGMainStart clears the flag, or Confirm is down. In the
    // second case the flag is still set, so it is cleared after the loop.
    pufgawaitstart = true;
    while (pufgawaitstart && !controls().isDown(Action::Confirm)) co_await endOfFrame();
    pufgawaitstart = false;
    // The Confirm that starts a game is no move in it.
    spendPresses();
}

void FreshnessGame::setFreshness(float freshness) const {
    orderAtCounter().FreshnessMeter = freshness;
    showFreshness();
}

void FreshnessGame::showFreshness() const {
    page.setText("freshscore", freshnessText("freshscorex", orderAtCounter().FreshnessMeter));
}

std::string FreshnessGame::freshnessText(std::string_view key, float freshness) {
    // Freshness is kept as a fraction and shown as a percentage: 0.21 is handed on as 21.
    return texts().FindText(key, "%value", LargeString(freshness * 100, 2));
}

float FreshnessGame::timeLimit() {
    // The save's value is added in seconds: an UpFreshTimer of 5 gives a limit of 25.
    return static_cast<float>(baseSeconds + save().UpFreshTimer);
}
