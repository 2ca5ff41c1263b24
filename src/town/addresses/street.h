// A street of a customers' neighbourhood: a sign that tells its block of house numbers, and its house fronts. They are
// numbered anew at every arrival, and say nothing until the courier has stopped to read them.
#pragma once

#include "core/util/named_enum.h"
#include "engine/render/sprite_renderer.h"

class AreaWarp;
class Random;

NAMED_ENUM(StreeSignDirection, LefttoRight, RighttoLeft)

class Readable : public Component {
public:
    bool HasBeenRead = false;
    float detectrange;

    // Within `detectrange` of its foot.
    virtual bool isInReach() const;

protected:
    explicit Readable(float range) : detectrange(range) {}

    void configure(Fields& fields) override;
};

class DHDropOff : public Readable {
public:
    DHDropOff() : Readable(0.2F) {}

    int MyAddress = 0;
    // The order goes here.
    bool IsAdress = false;

    // For the visit: the door, the customer, the bag on the step and where the courier stands.
    Handle<AreaWarp> MyDropOff;
    Handle<SpriteRenderer> PersonSpot;
    Handle<SpriteRenderer> FoodDropOff;
    Handle<Object> MCMoveTo;

    void hideVisit();

private:
    void configure(Fields& fields) override;
    void create() override;
};

class DHStreetSign : public Readable {
public:
    static constexpr int blockSize = 200;

    DHStreetSign() : Readable(0.15F) {}

    // In the order of their numbers. Unless the scene lists them, they are those below the sign.
    std::vector<Handle<DHDropOff>> DropOffSpots;
    int MinAddress = 0;
    int MaxAdress = 0;
    std::string DisplayText;

    void CreateStreet(int startaddress, Random& random);

    // Also wherever the courier's picture touches its post or board, from beside or from under the board behind it.
    bool isInReach() const override;
    // Its post and board, if it has them.
    const SpriteRenderer* picture() const;

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;

    StreeSignDirection MyDirection = StreeSignDirection::LefttoRight;
};
