/*
 * Ties function keys to short cuts that change the save, the orders, the messages and the rewards
 * directly. The dispatcher calls actOnDevelopmentKeys ahead of its own sections and before it
 * looks at IgnoreInput, so these keys act even while the game takes no other input.
 */
#include "app/development_keys.h"

#include "app/dispatch/rows.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/save/new_game.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/orders/new_order.h"
#include "interface/effects/pointers.h"
#include "town/finds/finds.h"

namespace {

constexpr double pocketMoney = 125.27;

// Drops any orders under way, so that the pick-up starts with exactly one new order.
void playFreshnessGame() {
    game().CurrentOrder.clear();
    game().CurrentOrder.push_back(CreateNewOrder());
    foodPickup().begin();
}

void pickUpOrders() {
    for (DeliverOrder& order : game().CurrentOrder) order.PickUpOrder();
}

void advanceHomePickUps() {
    finds().ATMMailTickDown();
    for (pointerbobworld* pointer : {pointers().SecondFloorPointer, pointers().OutsidePointer})
        if (pointer) pointer->TurnOn();
}

void giveMoney() {
    save().XXMoney += pocketMoney;
    save().DebtNote = 1;
}

void sendMessages() {
    game().AddMessage("test0", "gtitle1", "pemmo", "gmessage1", "senderpemmo");
    game().AddMessage("test1", "gtitle0", "pemmo", "gmessage0", "senderpemmo");
    game().AddMessage("dadtext1", "dadtexttitle1", "dad", "dadtextbody1", "senderdad");
}

void grantRewards() {
    rewards().AddReward("land3");
    rewards().AddReward("TopZumbo");
}

// The list is emptied first, so the new cars for sale are made for a save that owns none.
void takeCarsAway() {
    save().CurrentCars.clear();
    CreateCarsForSale(save(), chance());
}

void giveItems() {
    using enum itemtype;
    for (const itemtype item :
         {accelupgrade, boostupgrade, fuelupgrade, responseupgrade, maintupgrade, styleupgrade, speedupgrade,
          timerupgrade, gpsupdate, bagupgrade, freshupgrade, preptimeupgrade, hiddentipupgrade})
        rewards().AddInvItem(item, 1);
}

constexpr std::pair<Key, void (*)()> developmentKeys[] = {
    {Key::F11, pickUpOrders}, {Key::F4, playFreshnessGame}, {Key::F5, advanceHomePickUps}, {Key::F6, giveMoney},
    {Key::F7, sendMessages},  {Key::F8, grantRewards},      {Key::F10, takeCarsAway},      {Key::F9, giveItems},
};

} // namespace

// Keys that are down in the same frame all act, in the order of the table. With F4 and F11
// together, the old orders are picked up before F4 replaces them.
void actOnDevelopmentKeys() {
    for (const auto& [key, act] : developmentKeys)
        if (keyDown(key)) act();
}
