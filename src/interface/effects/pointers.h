// Arrows that bob to draw the eye: `pointerbob` sideways in the interface, `pointerbobworld` up and down in the world.
// Scene fields: `MySprite`, `movedegree` (half the swing) and `movespeed` (the distance of a step).
#pragma once

#include "core/feature.h"
#include "engine/math/vec2.h"

class BobbingPointer : public Component {
public:
    void TurnOn();
    void TurnOff();
    bool isOn() const { return isactive; }

protected:
    explicit BobbingPointer(Vec2 axis) : axis(axis) {}

    void configure(Fields& fields) override;

    Handle<Component> MySprite;

private:
    void create() override;
    Routine bob();

    Vec2 axis;
    Vec2 centerposition;
    float movedegree = 6;
    float movespeed = 1;
    bool isactive = false;
};

class pointerbob : public BobbingPointer {
public:
    pointerbob() : BobbingPointer({1, 0}) {}

private:
    void configure(Fields& fields) override;
};

class pointerbobworld : public BobbingPointer {
public:
    pointerbobworld() : BobbingPointer({0, 1}) {}

private:
    void configure(Fields& fields) override;
};

// The pointers that guide a new player. All are off at launch and when a game begins.
class Pointers : public Feature {
public:
    Handle<pointerbob> TutorialPointer;
    Handle<pointerbobworld> OutsidePointer;
    Handle<pointerbobworld> SecondFloorPointer;

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override { reset(); }
};

inline Pointers& pointers() {
    return feature<Pointers>();
}
