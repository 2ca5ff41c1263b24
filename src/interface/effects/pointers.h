// Arrows that bob to draw the eye: `pointerbob` sideways in the interface, `pointerbobworld` up and down in the world.
// Scene fields: `MySprite`, `movedegree` (half the swing) and `movespeed` (the distance of a step).
#pragma once

#include "core/feature.h"
#include "engine/math/vec2.h"

class SpriteRenderer;

class BobbingPointer : public Component {
public:
    void TurnOn();
    void TurnOff();
    bool isOn() const { return isactive; }

protected:
    explicit BobbingPointer(Vec2 axis) : axis(axis) {}

    void configure(Fields& fields) override;
    // How far it stands from its place in the scene, about which it bobs.
    virtual Vec2 lift() const { return {}; }

    Handle<Component> MySprite;
    Vec2 centerposition;

private:
    void create() override;
    Routine bob();

    Vec2 axis;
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

    // While that figure stands under it, it points from above the figure's head rather than over its face.
    void keepAbove(const SpriteRenderer* figure);

private:
    void configure(Fields& fields) override;
    Vec2 lift() const override;

    Handle<const SpriteRenderer> below;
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
