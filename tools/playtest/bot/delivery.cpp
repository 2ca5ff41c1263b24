/*
 * Plays a whole run as a loop that looks at the game anew before each move. deliver keeps calling
 * act, which picks a move from the game state; on foot that falls to actOnFoot, while mini-games,
 * drive and door go to functions from other files. Since a move is chosen from what the game shows
 * and not from what was done before, a run can be joined midway. Only the last area is remembered,
 * for onArriving.
 */
#include "playtest/bot/delivery.h"

#include "core/maingame.h"
#include "core/util/geometry.h"
#include "delivery/departure/car_choice.h"
#include "delivery/orders/order_screen.h"
#include "delivery/orders/stacked_offer.h"
#include "interface/focus/focus_group.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/door.h"
#include "playtest/bot/driving.h"
#include "playtest/bot/finds.h"
#include "playtest/bot/games.h"
#include "playtest/bot/recovery.h"
#include "playtest/bot/walking.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/figures/mc_move.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int longestRun = 60'000;

void openOrders(Bot& bot) {
    // At a door the order button is off.
    if (game().HasActiveAreaWarp) {
        const AreaWarp& door = *areaMoves().promptingWarp();
        walkTo(bot, "a place away from the door",
               [&](Vec2 place) { return distance(place, door.position()) > door.DistanceTest + rangeMargin; });
    }
    bot.use(Action::LeftButton, "SM1", "opendeliver");
}

void acceptOffer(Bot& bot) {
    bot.use(Action::Confirm, "Orders", "accept");
}

// One step per call: a find is taken and the next call looks again, so the orders open only once
// the area has nothing left to pick up.
void lookForWork(Bot& bot) {
    if (pickUpSomething(bot)) return;
    if (!game().area.CanOrder) goToArea(bot, AreaName::GroundFloor);
    openOrders(bot);
}

// When none of the three is on show it does nothing, and keepAt steps a frame before the next
// look.
void takeOrder(Bot& bot) {
    if (game().dialoguelargevisible)
        bot.answer();
    else if (carChoice().isOpen())
        bot.use(Action::Confirm, std::string(CarChoice::page), focus(CarChoice::page).SelectedOption);
    else if (orderScreen().awaitsAnswer())
        acceptOffer(bot);
}

// CurrentOrder must hold an order, as its first entry names the plaza for the whole run.
const std::string& plazaOfRun() {
    return areas().AllRestPlazas.at(game().CurrentOrder.front().plazatarget)->object().name();
}

void collectFood(Bot& bot, const DeliverOrder& order) {
    goToArea(bot, plazaOfRun() + "_" + order.restcodename);
    const auto& warps = areas().ActiveInterior->Positions;
    const auto counter = std::ranges::find_if(warps, [](const AreaWarp* warp) { return warp->waitingOrder(); });
    if (counter == warps.end()) bot.fail("finds no counter with its order");
    approach(bot, **counter);
    interact(bot);
    playFreshnessGame(bot);
}

void returnToCar(Bot& bot) {
    goToArea(bot, plazaOfRun());
    if (pickUpSomething(bot)) return;
    const arrivalspot& spot = *areas().ActiveInterior->OrderArrival;
    // Someone standing by would take the press for a chat.
    approach(bot, "the car", spot.object().position(), spot.detectrange,
             [] { return areas().canDriveOff() && !game().chatboxavailable; });
    // With a stacked order pending it stays by the car, and a later actOnFoot opens the orders
    // when their button is on.
    if (!game().stackedorderpresent) driveToCustomer(bot);
}

// The order of the tests matters: a stacked order is dealt with before the food and the car, and
// the car is left for when no order remains to be picked up.
void actOnFoot(Bot& bot) {
    if (!game().hascurrentoder)
        lookForWork(bot);
    else if (stackedOffer().isShown())
        acceptOffer(bot);
    else if (game().stackedorderpresent && game().CanOpenOrders && game().orderbuttonenabled)
        openOrders(bot);
    else if (game().dialoguelargevisible)
        playFreshnessGame(bot);
    else if (const DeliverOrder* order = game().orderToPickUp())
        collectFood(bot, *order);
    else
        returnToCar(bot);
}

void act(Bot& bot) {
    // The prep game's skip screen waits for its answer under the input lock.
    if (values.IgnoreInput && values.GameState != gamestate::prepgame) return;
    if (game().TextDialogueOpen || game().StoryMode) return bot.readOn();
    switch (values.GameState) {
    case gamestate::titlescreen:
    case gamestate::menus: return returnToPlay(bot);
    case gamestate::maingame: return actOnFoot(bot);
    case gamestate::startdeliver: return takeOrder(bot);
    case gamestate::prepgame: return playPrepGame(bot);
    case gamestate::puzzle: return playFreshnessGame(bot);
    case gamestate::driving: return driveToCustomer(bot);
    case gamestate::dropoff: return serveCustomer(bot);
    }
}

} // namespace

void deliver(Bot& bot, void (*onArriving)(Bot&)) {
    returnToPlay(bot);
    const restholder* lastArea = areas().ActiveInterior;
    const auto step = [&] {
        const bool strolls = onArriving && game().hascurrentoder && courier().takesInput();
        // The exchange runs only while the bot strolls with an order, so an area reached while
        // input is off still counts as new at the first call with input. The starting area is no
        // arrival, since lastArea begins with it.
        if (strolls && std::exchange(lastArea, areas().ActiveInterior) != areas().ActiveInterior) onArriving(bot);
        act(bot);
    };
    bot.keepAt(
        "a run", [] { return game().hascurrentoder; }, step, longestRun);
    bot.keepAt(
        "the end of the run", [] { return !game().hascurrentoder && !values.IgnoreInput; }, step, longestRun);
}
