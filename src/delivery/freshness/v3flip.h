// One card of the card game, on its button's object. It has no value until it is turned, which takes two seconds.
#pragma once

#include "engine/scene/object.h"

class Image;

class v3flip : public Component {
public:
    bool hasbeenflip = false;
    bool FlippingActive = false;

    // Face down and unturned.
    void Reset();
    void FlipOver(int value);
    void GiveValues() {}

private:
    void configure(Fields& fields) override;
    void start() override;
    Routine turnOver();

    Handle<Image> FrontSprite;
    Handle<Image> FoodIcon;
    int myindex = 0;
};
