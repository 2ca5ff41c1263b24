// A figure on foot, which a script can turn and walk to a point, through walls if need be. It adds the scene field
// `MovementSpeed`, in units per tick.
#pragma once

#include "town/figures/directions.h"
#include "town/figures/walker.h"

class Pedestrian : public Walker {
public:
    float MovementSpeed = 1;
    bool HasAiMove = false;

    // Turns on the spot and stands.
    void face(MoveDirection direction);

    // The walk ends up to one step past the target, on whichever picture it has reached.
    void AiMovePosition(Vec2 target);
    Routine waitForArrival();
    Routine walkTo(Vec2 target);

protected:
    void configure(Fields& fields) override;

    void moveBy(Vec2 step);
    // One step of the scripted walk, which has these directions still to cover.
    virtual void takeScriptedStep(DirectionSet pending) = 0;
    void continueScriptedWalk();

private:
    Vec2 AiMoveTarget;
    DirectionSet aidomove;
};
