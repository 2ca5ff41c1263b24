/*
 * Plays a doorstep visit as one coroutine that awaits its stages in turn: the bag is put down, the
 * customer called out, the talk and the hand-over played, and the results shown before the rewards
 * are granted. begin sets currentaddress before it starts the routine, and the stages at the door
 * work on that house. The talk's outcome reaches the results and the rewards through
 * customerTalk(), while the pay adds up over the orders of a run.
 */
#include "delivery/door/door_visit.h"

#include "core/animation/looks.h"
#include "core/animation/walk_tables.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "delivery/door/addresses.h"
#include "delivery/door/customer_talk.h"
#include "delivery/results/results_panel.h"
#include "delivery/results/run_end.h"
#include "engine/platform/random.h"
#include "interface/hud/top_panel.h"
#include "interface/title/player_look.h"
#include "town/addresses/street.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/gps/gps_guide.h"
#include "town/view/sprite_depth.h"

namespace {

constexpr std::array knocks{Sound::Knock, Sound::KnockPattern, Sound::Doorbell};
constexpr std::array doorOpenings{Sound::DoorOpens, Sound::DoorCreaks, Sound::DoorUnlocks};
constexpr std::array doorClosings{Sound::DoorShuts, Sound::DoorShutsSoftly, Sound::DoorShutsAndLocks};

// Looks the order up anew at each call, so that no stage keeps a reference to it across a wait. An
// order has to be active.
const DeliverOrder& order() {
    return *game().activeOrder();
}

// The two progress flags raised here stay up through the whole scene, until FoodDropoffCor lowers
// them after the rewards.
void holdCourier() {
    game().fooddropprogress = game().dhcssection = true;
    gps().AdjustGPSView(true);
    topPanel().TipBoxAdjust(true);
    addresses().dhhideaddress = true;
    addresses().DHAddressLeave();
    courier().LockMovement = true;
    courier().StopMove();
    hideDropOffWidget();
    hideWalkingControls();
}

void reveal(SpriteRenderer& sprite) {
    sortByHeight(sprite);
    sprite.setEnabled(true);
}

} // namespace

void DoorVisit::begin(DHDropOff& house) {
    game().activeOrder()->DropOffOnTime();
    currentaddress = &house;
    startRoutine(FoodDropoffCor());
}

Routine DoorVisit::FoodDropoffCor() {
    // Order 0 opens a new run, so the total starts again; a later order keeps it and adds to it.
    if (game().CurrentOrderActive == 0) dhcurrentoderrecordpay = 0;
    holdCourier();
    co_await seconds(0.5);
    co_await setFoodDown();
    co_await callCustomer();
    co_await customerTalk().talkAbout(order());
    co_await handOver();
    co_await resultsPanel().present(customerTalk().outcome);

    grantDeliveryRewards(order(), customerTalk().outcome);
    game().fooddropprogress = game().dhcssection = false;
    dhcurrentoderrecordpay += resultsPanel().finalpay;
    // With two orders, index 0 gives 1 < 2 and leads to the second house, while index 1 gives 2 <
    // 2 and ends the run.
    if (game().CurrentOrderActive + 1 < std::ssize(game().CurrentOrder)) {
        beginSecondDelivery();
    } else {
        // The record compares the pay of the whole run, not of one order, so it is settled only
        // after the last.
        save().RecordHighOrderPay = std::max(save().RecordHighOrderPay, dhcurrentoderrecordpay);
        co_await goHome();
    }
}

Routine DoorVisit::setFoodDown() {
    sounds().PlayUISound(Sound::BagSetDown);
    // An order that the development keys picked up has no bag.
    if (order().FoodSprite != DeliverOrder{}.FoodSprite) {
        currentaddress->FoodDropOff->setSprite(order().FoodSprite);
        reveal(*currentaddress->FoodDropOff);
    }
    playerLook().setCarryingBag(false);
    courier().face(MoveDirection::up);
    co_await seconds(1.25);
}

Routine DoorVisit::callCustomer() {
    sounds().PlayUISound(chance().pick(knocks));
    co_await seconds(1);
    co_await courier().walkTo(currentaddress->MCMoveTo->position());
    courier().face(MoveDirection::up);
    co_await seconds(1);

    const std::string_view look = order().cgender == 0 ? chance().pick(AllCharsM) : chance().pick(AllCharsF);
    sounds().PlayUISound(chance().pick(doorOpenings));
    currentaddress->PersonSpot->setSprite(walkTables().sprite(look, MoveDirection::down));
    reveal(*currentaddress->PersonSpot);
    co_await seconds(1.5);
}

Routine DoorVisit::handOver() {
    // The results count as open from here, a second and a half of waits before the panel is
    // presented.
    values.IgnoreInput = game().dhresultsopen = true;
    co_await seconds(0.5);
    currentaddress->hideVisit();
    sounds().PlayUISound(chance().pick(doorClosings));
    co_await seconds(1);
}

void DoorVisit::reset() {
    // The routines stop before the house is let go, since a stage that resumed later would find no
    // currentaddress. There is none either if no visit was under way.
    stopAllRoutines();
    if (currentaddress) currentaddress->hideVisit();
    currentaddress = nullptr;
    hideDropOffWidget();
}
