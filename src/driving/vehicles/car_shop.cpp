/*
 * Sells the cars in the save's CarsForSale list. A click on a card starts PurchaseCarCor, which
 * asks how to pay, and once that succeeds handOver moves the car to CurrentCars and the page is
 * opened again. A card's number is the car's index in the list, so showCars must run after each
 * change to it.
 */
#include "driving/vehicles/car_shop.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "driving/vehicles/vehicleselect.h"
#include "engine/platform/formats.h"
#include "engine/scene/fields.h"
#include "interface/focus/focus_group.h"
#include "interface/menu/cash_or_credit.h"
#include "interface/pages/pages.h"

namespace {

bool isInStock(int index) {
    return index >= 0 && index < std::ssize(save().CarsForSale);
}

void handOver(int index) {
    miscinfo& record = save();
    // Copied before the erase, which destroys the original. The cars behind it move up: after a
    // sale of car 1, the former car 2 is sold from card 1.
    record.CurrentCars.push_back(record.CarsForSale[index]);
    record.CurrentCars.back().SetDate(record);
    record.CarsForSale.erase(record.CarsForSale.begin() + index);
}

} // namespace

void CarShop::configure(Fields& fields) {
    fields.require("CarsForSaleButtons", CarsForSaleButtons);
}

void CarShop::create() {
    onClick("OpenCarsForSale", [this] { open(); });
    onClick("CloseCarSalesMenu", [this] { close(); });
    onClickValue("CarsForSaleClick", [this](int index) {
        // No second purchase starts while a question is open, since its sale would shift the
        // indices.
        if (isInStock(index) && !dialogue().isOpen()) startRoutine(PurchaseCarCor(index));
    });
}

void CarShop::showCars() {
    for (int card = 0; card < std::ssize(CarsForSaleButtons); ++card) {
        vehicleselect& shown = *CarsForSaleButtons[card];
        isInStock(card) ? shown.GiveCar(save().CarsForSale[card]) : shown.Hide();
        options().SubEnable("v" + std::to_string(card), isInStock(card));
    }
    pages().ChangeWidgetEnable(page, "soldout", save().CarsForSale.empty());
    pages().ChangeLabelText(page, "moneyheld",
                            texts().FindText("currentmoney", "%value", formatCurrency(save().XXMoney)));
}

Routine CarShop::PurchaseCarCor(int index) {
    // A copy, because the routine is suspended during the question and a reference into the list
    // might not outlive that.
    const DriveCar car = save().CarsForSale[index];
    const std::string title = texts().FindText("vehiclepurchase", "%value", texts().FindText("car_" + car.CarId));
    const Question question = cashOrCredit(title, car.SalesCost);
    const Answer answer = co_await dialogue().ask(question);
    // Nothing has been changed up to here, so a purchase that isn't paid for leaves both lists as
    // they were.
    if (!payAsAnswered(car.SalesCost, answer)) co_return;
    handOver(index);
    open();
    sounds().PlayUISound(Sound::CarBought);
    rewards().RewardsToCars();
}
