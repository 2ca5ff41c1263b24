/*
 * Runs the order screen as a named routine that loops through search and presentOffer until the
 * answer is accept, then waits for the car choice and hands over to beginRun. OpenDelivery starts
 * that routine, or passes straight to the stacked offer if one waits. QuitOrders is the way out
 * both for leaving and for starting a run, and it stops the routine. The answer travels through
 * orderApp().orderselresult, while orderscreenordershown tells whether leaving must be recorded as
 * a refusal.
 */
#include "delivery/orders/order_screen.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/story_level.h"
#include "delivery/departure/car_choice.h"
#include "delivery/orders/new_order.h"
#include "delivery/orders/order_app.h"
#include "delivery/orders/order_rules.h"
#include "delivery/orders/stacked_offer.h"
#include "delivery/prep/prep_game.h"
#include "engine/platform/random.h"
#include "interface/effects/pointers.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "interface/pages/pages.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/pills/pills.h"
#include "town/plots/build_mode.h"

namespace {

constexpr std::string_view ordering = "MainOrderCore";
constexpr double searchTickSeconds = 0.35;
constexpr int mostDots = 4;

// The button can still be clicked while a fade or a chat is taking over.
bool mayOpen() {
    const maingame& state = game();
    const bool isFree = values.GameState == gamestate::maingame && !values.IgnoreInput && !state.TextDialogueOpen;
    // An order in hand blocks the screen, unless a stacked offer waits to be answered.
    return isFree && state.CanOpenOrders && (!state.hascurrentoder || state.stackedorderpresent);
}

void clearTheScreen() {
    courier().LockMovement = false;
    courier().StopMove();
    topPanel().TipBoxAdjust(true);
    game().CanOpenMenu = game().CanOpenOrders = false;
    sounds().PlayUISound(Sound::OrderScreenOpen);
    pointers().TutorialPointer->TurnOff();
    hidePrompt();
    pills().PillsHide();
    buildMode().EnableNHC(true);
}

// A refusal in the same frame wins.
void readAnswerKeys() {
    if (controls().wasPressed(Action::Confirm)) {
        orderApp().orderselresult = OrderApp::accept;
        if (save().StoryLevel == Story::FirstOrderAwaited) save().StoryLevel = Story::FirstOrderAccepted;
    }
    const bool refuses = controls().wasPressed(Action::Cancel) || controls().wasPressed(Action::LeftButton);
    // On its own, a refusal press does nothing while the first order is awaited.
    if (!refuses || save().StoryLevel == Story::FirstOrderAwaited) return;
    orderApp().orderselresult = OrderApp::reject;
    // With RejectXX at 3, the third refusal brings it to 0 and sends the message; the fourth takes
    // it past 0 and sends nothing.
    if (--save().RejectXX == 0) game().AddMessage("test1", "gtitle0", "pemmo", "gmessage0", "senderpemmo");
}

} // namespace

void OrderScreen::create() {
    onClick("OpenDelivery", [this] {
        if (mayOpen()) OpenDelivery();
    });
    onClick("QuitOrders", [this] { QuitOrders(false); });
}

void OrderScreen::OpenDelivery() {
    clearTheScreen();
    if (game().stackedorderpresent) return stackedOffer().ShowStackedOrder();

    values.GameState = gamestate::startdeliver;
    hideWalkingControls();
    startRoutine(MainOrderCore(), ordering);
    game().StackedOrdersOfferRemain = drawStackedOfferCount(chance());
    game().StackedOrderTimerRemain = drawStackedOfferDelay(chance());
    orderApp().allowRefusal(save().StoryLevel != Story::FirstOrderAwaited);
    showOfferMark(false);
}

Routine OrderScreen::MainOrderCore() {
    do {
        co_await search();
        co_await presentOffer();
    } while (orderApp().orderselresult != OrderApp::accept);

    keepDeadlineTexts(game().CurrentOrder.front());
    orderApp().putAway();
    sounds().PlayUISound(Sound::OfferAccepted);
    co_await carChoice().choose();
    beginRun();
}

Routine OrderScreen::search() {
    orderApp().showSearch();
    // The last offer's refusal is already recorded, so leaving during the search must not record
    // another.
    orderscreenordershown = false;
    // 4 to 10 ticks, so a normal search takes 1.4 to 3.5 seconds.
    const int ticks = game().EditTest ? 1 : chance().range(4, 11);
    for (int tick = 0; tick < ticks; ++tick) {
        orderApp().showSearchDots(tick % mostDots + 1);
        co_await seconds(searchTickSeconds);
    }
}

Routine OrderScreen::presentOffer() {
    orderscreenordershown = true;
    game().CurrentOrder = {CreateNewOrder()};
    sounds().PlayUISound(Sound::OfferArrives);
    orderApp().showOffer(game().CurrentOrder.front(), OrderApp::Offer::First);

    co_await orderApp().awaitAnswer(readAnswerKeys);
    // An accepted offer isn't recorded yet: beginRun does that once a car is chosen, and
    // QuitOrders records a refusal if the player leaves before.
    if (orderApp().orderselresult != OrderApp::reject) co_return;
    rewards().AcceptReject(false);
    game().CanOpenMenu = true;
    sounds().PlayUISound(Sound::OfferRefused);
}

void OrderScreen::beginRun() {
    // Must come before QuitOrders, which returns at once below this level. Taking the larger value
    // keeps a later story level from being set back.
    save().StoryLevel = std::max(save().StoryLevel, Story::FirstRunBegun);
    game().CurrentOrderActive = 0;
    carChoice().close(true);
    QuitOrders(true);
    values.IgnoreInput = true;
    pages().ChangeButtonEnabled("SM1", "opencustum", false);
    // QuitOrders has put GameState back to maingame, so the prep game has to open after it.
    prepGame().OpenPrep();
    rewards().AcceptReject(true);
}

void OrderScreen::QuitOrders(bool didaccept) {
    // While a stacked offer waits, CurrentOrder holds the order being carried, and leaving would
    // clear it.
    if (save().StoryLevel < Story::FirstRunBegun || game().stackedorderpresent) return;
    game().CanOpenMenu = game().CanOpenOrders = true;
    stopRoutine(ordering);
    carChoice().close(false);
    showWalkingControls();
    orderApp().putAway();

    game().hascurrentoder = didaccept;
    if (!didaccept) {
        sounds().PlayUISound(Sound::OrderScreenClose);
        game().CurrentOrder.clear();
        if (orderscreenordershown) rewards().AcceptReject(false);
    }
    orderscreenordershown = false;
    topPanel().TipBoxAdjust(false);
    values.GameState = gamestate::maingame;
}

bool OrderScreen::awaitsAnswer() const {
    // During the car choice the flag is still set, but the answer is accept, so this is false.
    return orderscreenordershown && orderApp().orderselresult.empty();
}

void OrderScreen::reset() {
    stopAllRoutines();
    orderscreenordershown = false;
}
