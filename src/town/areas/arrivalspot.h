// A parking spot. It shows the courier's car when that is parked here and, once all the food is picked up, offers to
// drive off.
#pragma once

#include "core/animation/move_direction.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"

class arrivalspot : public Component {
public:
    // Where the courier stands beside the car.
    Handle<Object> MCLocation;
    float detectrange = 0.2F;
    bool CanDriveAway = false;
    // The courier is in range and the prompt is up.
    bool ReturnToCarClose = false;

    void TurnOn(std::string_view CarId);
    void TurnOff();
    // Takes the prompt down until the courier has once walked out of range.
    void AddForceReturn();

    // For laying out scenes.
    void NewRestAdjust();
    // The car as it stands here, when it is parked here.
    const SpriteRenderer& car() const { return *CarPosition; }

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;
    // Or the next run that parks here would begin with a prompt that counts as shown.
    void onDisable() override { ReturnToCarClose = false; }
    void setParked(bool parked);
    void takePromptDown();
    bool canDriveAway() const;
    void offerDrive();

    Handle<SpriteRenderer> CarPosition;
    Handle<BoxCollider> CarBoxC;
    MoveDirection CarFaces = MoveDirection::right;
    bool isactive = false;
    bool ForceReturn = false;
};
