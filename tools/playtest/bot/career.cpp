/*
 * Runs the courier's life as a fixed round: deliver, settle debts or buy a car, look in at home,
 * then spend on a treat. pursueCareer repeats that round, and its steps read the save afresh to
 * decide what to do, so nothing has to be carried from one round to the next. Debts come before
 * the treats, which get what is left.
 */
#include "playtest/bot/career.h"

#include "core/maingame.h"
#include "core/util/lists.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/finds.h"
#include "playtest/bot/home.h"
#include "playtest/bot/menu.h"
#include "playtest/bot/walking.h"
#include "town/areas/areas.h"
#include "town/figures/idlechar.h"

#include <array>

namespace {

// With less than this it stops at one treat a break, so that something is left over for debts and cars.
constexpr double comfortableSum = 650;
constexpr double pocketMoney = 20;
constexpr int topHouseLevel = 2;
constexpr int deliveriesPerPill = 10;
constexpr std::array pillsInTurn{pillactive::lucky, pillactive::brain, pillactive::speed, pillactive::happy};

void meetSomeoneNew(Bot& bot) {
    for (const idlechar* someone : areas().ActiveInterior->MyIdleChars)
        if (someone->isPresent() && !contains(save().CharactersSpokenTo, someone->CharId)) return talkTo(bot, *someone);
}

// The errand is a template argument, so inMenu<buySkills> is itself a plain function of a Bot and
// fits in the same table as furnish.
template <void (*Errand)(Bot&)>
void inMenu(Bot& bot) {
    openMenu(bot);
    Errand(bot);
    closeMenu(bot);
}

void payDebtsOrBuyCar(Bot& bot) {
    if (save().HDebt > 0) payDebt(bot, Debt::House, pocketMoney);
    if (save().CCDebt > 0) payDebt(bot, Debt::Card, pocketMoney);
    buyCar(bot);
}

// All parts go into one car.
void fitParts(Bot& bot) {
    buyDeliveryGear(bot);
    upgradeCar(bot, 0);
}

void furnish(Bot& bot) {
    furnishHouse(bot);
}

void develop(Bot& bot) {
    if (!developNeighbourhood(bot)) plantNewLand(bot);
}

void treatItself(Bot& bot) {
    constexpr std::array treats{inMenu<buySkills>, furnish, develop, inMenu<fitParts>};
    const double before = save().XXMoney;
    // The first treat moves on with the delivery count: after 6 deliveries 6 % 4 is 2, so develop
    // leads, then the parts, the skills and the furniture. A treat that spent nothing doesn't end
    // the break, however little money there is.
    for (std::size_t turn = 0; turn < treats.size(); ++turn) {
        treats[(save().deliveries() + turn) % treats.size()](bot);
        if (save().XXMoney < before && save().XXMoney < comfortableSum) return;
    }
}

bool wantsPill(pillactive pill) {
    return save().hasBusiness("pharm") && save().CurrentPill != pill;
}

void stepOutside(Bot& bot) {
    // The pill changes every ten deliveries: at 23, 23 / 10 is 2, which gives speed, and at 40 the
    // row starts again.
    const pillactive pill = pillsInTurn[save().deliveries() / deliveriesPerPill % pillsInTurn.size()];
    const bool houseGrows = save().HDebt == 0 && save().HouseLevel < topHouseLevel;
    const bool somethingWaits = (save().ATMItemActive && save().hasBusiness("atmnh")) ||
                                (save().MailBoxItemActive && save().hasBusiness("mailboxnh"));
    if (!houseGrows && !somethingWaits && !wantsPill(pill)) return;

    goToArea(bot, AreaName::Home);
    while (pickUpSomething(bot)) {
    }
    if (wantsPill(pill)) takePill(bot, pill);
}

} // namespace

void pursueCareer(Bot& bot, int runs) {
    for (int run = 0; run < runs; ++run) {
        deliver(bot, meetSomeoneNew);
        inMenu<payDebtsOrBuyCar>(bot);
        stepOutside(bot);
        treatItself(bot);
    }
}
