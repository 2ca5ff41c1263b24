// A card that shows one car: its name, its miles or its price, its seven grades, and a picture that turns round. Its
// scene fields are the members below; the prefab `carCard` fills them all in.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Button;
class Image;
class Label;
struct DriveCar;

class vehicleselect : public Component {
public:
    // An owned car, one for sale, and an owned one that can't be clicked.
    void TurnOn(const DriveCar& car);
    void GiveCar(const DriveCar& car);
    void InfoOnly(const DriveCar& car);
    void Hide();

private:
    void configure(Fields& fields) override;
    void update() override;
    void fill(const DriveCar& car, std::string milesOrPrice);
    void showPreview();

    Handle<Button> MyButton;
    // For the views from the side, and from the ends.
    Handle<Image> CarSpriteH;
    Handle<Image> CarSpriteV;
    Handle<Label> Title;
    Handle<Label> Miles;
    Handle<Label> MaxSpeed;
    Handle<Label> Acceleration;
    Handle<Label> Fuel;
    Handle<Label> Response;
    Handle<Label> Maint;
    Handle<Label> Style;
    Handle<Label> DatePurchased; // it shows the turbo's grade

    std::string carId;
    bool isactive = false;
    std::size_t carspindex = 0;
    float carspcycle = 0;
};
