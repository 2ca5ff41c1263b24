// The courier on foot. It walks four ways as the player asks, stops short of walls, and feels ahead for someone to talk
// to.
#pragma once

#include "town/figures/pedestrian.h"
#include "town/figures/walking_input.h"

#include <optional>

class mcMove : public Pedestrian {
public:
    static constexpr float wallReach = 6;
    static constexpr float talkReach = 8;

    bool DiagonalEnabled = false;
    // The player can't move it; scripts still can.
    bool LockMovement = false;
    // Frames in which it has moved. The clock reads and clears it.
    int WalkingStepsTracker = 0;

    // One step, which neither turns it nor changes its picture, or only a turn.
    void DoMove(MoveDirection target, bool facingonly, bool AiMove);
    void StopMove() { showStanding(); }
    void GivePosition(Vec2 target);

    // Units per tick in a straight direction.
    float speed() const;
    double distanceTo(const Object& other) const;
    bool takesInput() const;
    // The way the player holds the courier against `thing` this frame, if they do.
    std::optional<MoveDirection> heldAgainst(const Object& thing) const;
    // Back to how it is at launch, wherever it stands.
    void reset();

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;
    void fixedUpdate() override;
    void takeScriptedStep(DirectionSet pending) override;

    void followInput();
    void walk(MoveDirection direction);
    void standStill();
    bool isBlocked(MoveDirection direction) const;
    bool probeForTalk() const;

    WalkingInput input;
    // What the player asks for, before walls have their say.
    DirectionSet held;
    float DiagnonalSpeed = 0.7F;
    bool IsMoving = false;
};

mcMove& courier();
