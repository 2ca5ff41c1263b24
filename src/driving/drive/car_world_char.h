// The courier's car, on the road and in the departure scene. It moves on the screen's pixel grid, reports what it runs
// into, and takes the drive's camera along. Amounts of movement are in hundreds of units.
#pragma once

#include "town/figures/walker.h"

class CarWorldChar : public Walker {
public:
    bool DoAnimate = false;

    CarWorldChar() { AnimDirection = MoveDirection::right; }

    // A cut-scene move hits nothing.
    void MoveForward(float amount, bool cutscenemove);
    // Does nothing under the input lock.
    void MoveVert(float amount);
    bool CanMoveUpSteering() const;
    bool CanMoveDownSteering() const;

    // It rolls on by itself, by `speed` in each of that many frames.
    void AddAutoMove(float speed, int tick);
    void ClearAutoMove() { AddAutoMove(0, 0); }

    void UpdateSpriteDirection(MoveDirection target);
    void StopMove() { showStanding(); }
    void turnWheelsFor(float speed);

private:
    void create() override { baseanimspeed = AnimationSpeed; }
    void update() override;
    void lateUpdate() override { SetCamPosition(); }
    void SetCamPosition() const;
    void moveBy(Vec2 offset);

    float baseanimspeed = 0;
    float automovespeed = 0;
    int automoveticks = 0;
};
