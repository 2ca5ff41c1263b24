/*
 * Offers a second order during a run. countDown lowers a timer and calls AddStackedOrder, which
 * only lights the button; the order itself is drawn once the player opens the screen and
 * StackedOrderCor starts. An accepted order joins CurrentOrder. stackedorderpresent stays set from
 * the lighting of the button until the answer, and holds the countdown still meanwhile.
 */
#include "delivery/orders/stacked_offer.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "delivery/orders/new_order.h"
#include "delivery/orders/order_app.h"
#include "delivery/orders/order_rules.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "interface/pages/pages.h"
#include "town/areas/area_moves.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"

namespace {

constexpr int deliveriesBeforeStacking = 4;

bool isCountingDown(const maingame& state) {
    // With a second order aboard the size is no longer 1, so accepting an offer ends the
    // countdown.
    const bool carriesOneOrder = state.ReadyToDrive() && state.CurrentOrder.size() == 1;
    return carriesOneOrder && save().deliveries() >= deliveriesBeforeStacking && !state.area.RestaurantInterior &&
           !state.stackedorderpresent && state.StackedOrderTimerRemain > 0 && state.StackedOrdersOfferRemain > 0;
}

// A refusal in the same frame wins.
void readAnswerKeys() {
    if (controls().wasPressed(Action::Confirm)) orderApp().orderselresult = OrderApp::accept;
    if (controls().wasPressed(Action::Cancel)) orderApp().orderselresult = OrderApp::reject;
}

} // namespace

void StackedOffer::countDown() {
    // The timer pauses while a condition fails and goes on from the same value. It is above 0
    // whenever it is lowered, so a delay of 5 runs out on the fifth counted call.
    if (isCountingDown(game()) && --game().StackedOrderTimerRemain == 0) AddStackedOrder();
}

void StackedOffer::AddStackedOrder() {
    maingame& state = game();
    topPanel().TipBoxAdjust(false);
    pages().ChangeButtonEnabled("SM1", "opendeliver", true);
    state.stackedorderpresent = state.CanOpenOrders = state.ForceOrderScreen = true;
    // Used up when the offer appears, whatever the answer will be.
    --state.StackedOrdersOfferRemain;
    state.StackedOrderTimerRemain = drawStackedOfferDelay(chance());
    topPanel().UpdateMainButtonPosition();
    showOfferMark(true);
    sounds().PlayUISound(Sound::OfferArrives);
}

void StackedOffer::ShowStackedOrder() {
    shown = true;
    hideWalkingControls();
    // OrderScreen::OpenDelivery has just unlocked movement, so the lock has to be set after that.
    courier().LockMovement = true;
    showOfferMark(false);
    orderApp().showLeaveButtons(false);
    startRoutine(StackedOrderCor());
    if (arrivalspot* parked = areas().ActiveInterior->OrderArrival) parked->AddForceReturn();
}

Routine StackedOffer::StackedOrderCor() {
    TempStackOrder = CreateNewOrder();
    orderApp().showOffer(TempStackOrder, OrderApp::Offer::Stacked);
    co_await orderApp().awaitAnswer(readAnswerKeys);

    // Leaves orderselresult alone, so the answer can still be read below.
    releaseCourier();
    if (orderApp().orderselresult == OrderApp::accept) {
        takeOrder();
    } else if (orderApp().orderselresult == OrderApp::reject) {
        rewards().AcceptReject(false);
        sounds().PlayUISound(Sound::OfferRefused);
    }
    orderApp().showLeaveButtons(true);
    orderApp().putAway();
    topPanel().TipBoxAdjust(false);
}

void StackedOffer::releaseCourier() {
    maingame& state = game();
    // With stackedorderpresent cleared, the delay drawn in AddStackedOrder can start to run after
    // a refusal.
    shown = state.stackedorderpresent = state.CanOpenOrders = state.ForceOrderScreen = false;
    state.CanOpenMenu = true;
    showWalkingControls();
    courier().LockMovement = false;
    topPanel().UpdateMainButtonPosition();
    // The courier may still be standing at a door.
    areaMoves().showPromptAgain();
}

void StackedOffer::takeOrder() {
    // Comes before push_back, which stores a copy: later changes to TempStackOrder would not reach
    // the run.
    keepDeadlineTexts(TempStackOrder);
    game().CurrentOrder.push_back(TempStackOrder);
    showOrderToPickUp();
    rewards().AcceptReject(true);
    sounds().PlayUISound(Sound::OfferAccepted);
}

void StackedOffer::reset() {
    stopAllRoutines();
    shown = false;
}
