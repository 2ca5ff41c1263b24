/*
 * Fills one car card's labels and turns its picture. TurnOn, GiveCar and InfoOnly all pass through
 * fill, which differs for them only in the text on the Miles label, and which starts the picture
 * at its first view. From then on update adds up ticks and moves to the next view, until Hide
 * clears isactive and so stops it.
 */
#include "driving/vehicles/vehicleselect.h"

#include "core/records/drive_car.h"
#include "core/text/texts.h"
#include "engine/platform/formats.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

// Suffixes joined to the car's id to name a sprite. The order matters: even places go to
// CarSpriteH and odd ones to CarSpriteV.
constexpr std::array views{"_ridle", "_uidle", "_lidle", "_didle"};
// A view lasts until the sum passes turnPerView: 3 / 0.017 is about 176.5, so 177 whole ticks.
constexpr float turnPerTick = 0.017F;
constexpr float turnPerView = 3;

void showGrade(Label& label, const char* key, int grade) {
    label.setText(texts().FindText(key, "%value", CarRatingString.at(grade)));
}

std::string milesOf(const DriveCar& car) {
    // The cast drops the fraction, so 12.9 miles read as 12.
    return texts().FindText("vsmiles", "%value", static_cast<int>(car.MilesDriven));
}

} // namespace

void vehicleselect::configure(Fields& fields) {
    fields.require("MyButton", MyButton);
    fields.require("CarSpriteH", CarSpriteH);
    fields.require("CarSpriteV", CarSpriteV);
    fields.require("Title", Title);
    fields.require("Miles", Miles);
    fields.require("MaxSpeed", MaxSpeed);
    fields.require("Acceleration", Acceleration);
    fields.require("Fuel", Fuel);
    fields.require("Response", Response);
    fields.require("Maint", Maint);
    fields.require("Style", Style);
    fields.require("DatePurchased", DatePurchased);
}

void vehicleselect::TurnOn(const DriveCar& car) {
    fill(car, milesOf(car));
    DatePurchased->setColor({});
}

void vehicleselect::GiveCar(const DriveCar& car) {
    fill(car, texts().FindText("buycarcost", "%value", formatCurrency(car.SalesCost)));
}

void vehicleselect::InfoOnly(const DriveCar& car) {
    fill(car, milesOf(car));
    MyButton->setEnabled(false);
}

void vehicleselect::Hide() {
    object().setActive(false);
    isactive = false;
}

void vehicleselect::fill(const DriveCar& car, std::string milesOrPrice) {
    object().setActive(true);
    Title->setText(texts().FindText("car_" + car.CarId));
    Miles->setText(std::move(milesOrPrice));
    showGrade(*Acceleration, "vsaccel", car.Accelerate());
    showGrade(*Fuel, "vsfuel", car.FuelMulti());
    showGrade(*Response, "vsresponse", car.Responsive());
    showGrade(*Maint, "vsmaint", car.MainDrain());
    showGrade(*Style, "vsstyle", car.Style());
    showGrade(*MaxSpeed, "vsmaxspeed", car.MaxSpeed());
    showGrade(*DatePurchased, "vsboost", car.Boost());

    // Set before showPreview, which builds the sprite's name from the id and the index.
    carId = car.CarId;
    carspindex = 0;
    carspcycle = 0;
    showPreview();
    isactive = true;
}

void vehicleselect::update() {
    if (!isactive) return;
    carspcycle += walkTick() * turnPerTick;
    if (carspcycle <= turnPerView) return;
    carspcycle = 0;
    // Wraps after the last view: from 3, (3 + 1) % 4 gives 0.
    carspindex = (carspindex + 1) % views.size();
    showPreview();
}

void vehicleselect::showPreview() {
    const bool fromTheSide = carspindex % 2 == 0;
    (fromTheSide ? CarSpriteH : CarSpriteV)->setSprite(carId + views[carspindex]);
    CarSpriteH->setEnabled(fromTheSide);
    CarSpriteV->setEnabled(!fromTheSide);
}
