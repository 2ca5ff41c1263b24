/*
 * Decides at the counter whether a freshness game is played. A run's only order goes straight to a
 * game picked at random; with more than one, the player is asked first and may skip. FreshSkipCor
 * guards itself with freshskipcoropen and pufgrunning, so one pickup is handled at a time.
 */
#include "delivery/freshness/food_pickup.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "delivery/freshness/card_game.h"
#include "delivery/freshness/catch_game.h"
#include "delivery/freshness/counter.h"
#include "delivery/freshness/tile_game.h"
#include "engine/platform/random.h"
#include "interface/dialogue/dialogue.h"
#include "town/areas/area_moves.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"

#include <fmt/core.h>

namespace {

Question skipQuestion(float freshness) {
    // A freshness of 0.35 is shown as 35, with at most two decimals.
    const std::string percent = fmt::format("{}", roundToDecimals(freshness * 100, 2));
    return {.title = texts().FindText("freshskiptitle"),
            .text = texts().FindText("freshskiptext", "%value", percent),
            .left = texts().FindText("freshskip"),
            .right = texts().FindText("freshplay")};
}

void skipGame() {
    takeFood();
    // The new order, last in the list, takes over the freshness of the run's first.
    orderAtCounter().FreshnessMeter = game().CurrentOrder.front().FreshnessMeter;
    areaMoves().HideAreaWarp();
    returnToWalking();
    sounds().PlayUISound(Sound::GameResult);
}

} // namespace

FreshnessGame* FoodPickup::gameInPlay() const {
    // latestGame still names the last game after it has ended, so the running flag decides.
    return game().pufgrunning ? latestGame.get() : nullptr;
}

Routine FoodPickup::FreshSkipCor() {
    if (game().freshskipcoropen || game().pufgrunning) co_return;
    game().freshskipcoropen = true;
    hideOrderWidget();
    hidePrompt();
    withdrawInteraction();
    co_await endOfFrame();

    if (game().CurrentOrder.size() > 1)
        co_await offerSkip();
    else
        startAnyGame();
    game().freshskipcoropen = false;
}

// The courier and the main buttons are held, so that the answer finds the counter as the question left it.
Routine FoodPickup::offerSkip() {
    hideWalkingControls();
    courier().StopMove();
    courier().LockMovement = true;
    const Question question = skipQuestion(game().CurrentOrder.front().FreshnessMeter);
    const Answer answer = co_await dialogue().ask(question);
    courier().LockMovement = false;

    // Right is the answer for playing; any other one skips. An order that is already picked up
    // starts no game, whatever the answer.
    if (answer == Answer::Right && !orderAtCounter().OrderPickedUp)
        startAnyGame();
    else
        skipGame();
}

void FoodPickup::startAnyGame() {
    const std::array<FreshnessGame*, 3> games{&feature<TileGame>(), &feature<CatchGame>(), &feature<CardGame>()};
    latestGame = chance().pick(games);
    if (!orderAtCounter().OrderPickedUp) latestGame->StartPUFG();
}
