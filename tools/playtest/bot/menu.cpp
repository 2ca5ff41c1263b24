/*
 * Works the in-game menu through its named widgets. A purchase picks a tab, then an option in that
 * tab's chooser, acts on the page behind it and backs out through the same chooser, so that the
 * next call finds the tabs again. Money, debts and stock are read from the live save when a choice
 * is made, and nothing is remembered between calls.
 */
#include "playtest/bot/menu.h"

#include "core/maingame.h"
#include "driving/vehicles/car_shop.h"
#include "driving/vehicles/car_upgrades.h"
#include "driving/vehicles/owned_cars.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/menu/character_upgrades.h"
#include "interface/menu/delivery_upgrades.h"
#include "interface/menu/in_game_menu.h"
#include "interface/saving/save_quit_menu.h"
#include "playtest/bot/bot.h"

namespace {

// Long enough that the next tap isn't taken for a double click.
constexpr int framesAfterPaying = 20;

void enter(Bot& bot, std::string_view tab, const Chooser& chooser, std::string_view option) {
    bot.choose(menuTabs, tab);
    bot.choose(chooser.name, option);
}

void leave(Bot& bot, const Chooser& chooser) {
    // With a pad in use, a phone shows the menu's own way back instead of the chooser's.
    bot.use(Action::Cancel, std::string(menuPage), game().controllerenabled ? "menuback" : std::string(chooser.close));
}

// One pass from top to bottom. Whether a row is enabled is read when the loop gets to it, so what
// was bought above may already have changed the answer.
void buyEachRow(Bot& bot, const UpgradePage& page) {
    const ControllerSelectParent& rows = page.options();
    for (const ControlSelectSub* row : rows.OptionList) {
        // The way out is listed among the rows, and choosing it here would close the page before
        // the rows below it had their turn.
        if (!row->isenabled || row->idname == "exit") continue;
        bot.choose(rows.idname, row->idname);
        // A row may ask before it sells. The answer is Confirm when the money covers the cost at
        // the present education level, and Cancel otherwise, so the question never stays open over
        // the next row.
        if (dialogue().isOpen())
            bot.answer(save().XXMoney >= chareducost(save().EducationLevel) ? Action::Confirm : Action::Cancel);
        bot.step(framesAfterPaying);
    }
    bot.choose(rows.idname, "exit");
}

void buyUpgrades(Bot& bot, const UpgradePage& page, std::string_view opener) {
    enter(bot, "upgrades", upgradeChooser, opener);
    buyEachRow(bot, page);
    leave(bot, upgradeChooser);
}

// Gives an index into the cars for sale, or nothing when none is within the money. A price equal
// to the money counts, and of equal prices the first wins: with 450 to spend on cars at 300, 450,
// 450 and 600, the result is 1.
std::optional<int> dearestCarWithin(double money) {
    const std::vector<DriveCar>& stock = save().CarsForSale;
    std::optional<int> best;
    for (int car = 0; car < std::ssize(stock); ++car)
        if (stock[car].SalesCost <= money && (!best || stock[car].SalesCost > stock[*best].SalesCost)) best = car;
    return best;
}

void leave(Bot& bot, const VehiclePage& page) {
    bot.choose(page.options().idname, "exit");
    leave(bot, vehicleChooser);
}

} // namespace

void openMenu(Bot& bot) {
    bot.use(Action::StartButton, std::string(menuPage), "openmenu");
    bot.waitFor("the in-game menu", [] { return game().MainMenuOpen; });
}

void closeMenu(Bot& bot) {
    bot.use(Action::Cancel, std::string(menuPage), "exit");
    bot.waitFor("the in-game menu to close", [] { return !game().MainMenuOpen; });
}

void saveAndQuit(Bot& bot) {
    bot.choose(menuTabs, "titlequit");
    bot.choose(SaveQuitMenu::group, "SaveAndQuit");
    bot.waitFor("the title page", [] { return values.GameState == gamestate::titlescreen; });
}

void payDebt(Bot& bot, Debt which, double keep) {
    enter(bot, "debtpay", debtChooser, which == Debt::House ? "OpenHouseDebtPay" : "OpenCCDebtPay");
    // A reference into the save, so the loop below sees the debt fall as it pays.
    const double& owed = which == Debt::House ? save().HDebt : save().CCDebt;
    // Worked out anew at each use, since a payment changes both the debt and the money that limit
    // the next one.
    const auto nextPayment = [&] { return fitDebtPayment(debtPaymentStep, owed, save().XXMoney).debtpayamountsel; };
    // If the page offers 100 at a time, 250 in hand with 100 to keep allows one payment: it leaves
    // 150, and a second would leave 50.
    while (nextPayment() > 0 && save().XXMoney - nextPayment() >= keep) {
        const double before = owed;
        bot.use(Action::Confirm, "DebtPayMain", "rightbutton");
        bot.step(framesAfterPaying);
        // Without this, a payment that doesn't go through would leave the condition as it was and
        // the loop would never end.
        if (owed == before) bot.fail("a debt payment changed nothing");
    }
    bot.use(Action::Cancel, "DebtPayMain", "leftbutton");
    leave(bot, debtChooser);
}

void buySkills(Bot& bot) {
    buyUpgrades(bot, feature<CharacterUpgrades>(), "OpenCharacterUpgrade");
}

void buyDeliveryGear(Bot& bot) {
    buyUpgrades(bot, feature<DeliveryUpgrades>(), "OpenDeliveryUpgrade");
}

void buyCar(Bot& bot, double keep) {
    const std::optional<int> car = dearestCarWithin(save().XXMoney - keep);
    // Nothing has been opened yet, so returning here still leaves the bot at the tabs.
    if (!car) return;
    enter(bot, "vehicle", vehicleChooser, "OpenCarsForSale");
    bot.choose(carShop().options().idname, "v" + std::to_string(*car));
    bot.answer();
    bot.step(framesAfterPaying);
    leave(bot, carShop());
}

void upgradeCar(Bot& bot, int car) {
    enter(bot, "vehicle", vehicleChooser, "OpenCurrentVH");
    // Counts from the first page of cards. Were there 3 cards to a page, car 7 would take 7 / 3 =
    // 2 presses and then be card 7 % 3 = 1.
    for (int page = 0; page < car / CarCards::cardsPerPage; ++page)
        bot.use(Action::Right, std::string(OwnedCars::pageName), "scrollright");
    bot.choose(OwnedCars::pageName, "v" + std::to_string(car % CarCards::cardsPerPage));
    bot.step(framesAfterPaying);
    buyEachRow(bot, carUpgrades());
    leave(bot, ownedCars());
}
