// Anyone but the courier: townspeople, residents and the mentor. Each time its area is switched on it decides whether
// it is there and what it looks like. While it is there it looks about, may wander near its starting point, and turns
// to the courier for a chat.
#pragma once

#include "core/records/neighbourhood.h"
#include "engine/physics/box_collider.h"
#include "town/figures/pedestrian.h"

class idlechar : public Pedestrian {
public:
    // In per cent.
    int ChanceActivate = 100;
    std::vector<std::string> PossibleCharacters;
    bool CanWander = false;
    bool CanFlip = true;
    // The resident it stands for; anyone else has an empty `homearea`.
    NHChar IsNHChar;
    // What the courier's talk probe hits.
    Handle<Object> mytalkbox;

    void TryActivate(bool forceon);
    // Wandering stays around where it stands at the first call.
    void SetCenter();
    // For a straight direction.
    void DoMove(MoveDirection target, bool facingonly);
    void StopMove();
    void StartChat(MoveDirection mcdir);
    void EndChat() { IsActiveChatter = false; }

    bool isPresent() const { return MySprite->isEnabled(); }

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void start() override;
    void update() override;
    void takeScriptedStep(DirectionSet pending) override;

    void setPresent(bool present);
    void lookAbout();
    void considerWandering();
    void makeWayForCourier();
    float stepToClearCourier(MoveDirection side) const;
    void wander();
    bool isBlocked() const;
    bool wouldMeetCourier() const;

    // In hundreds of units in the scene, and in units once it is created.
    float WanderRange = 0.5F;
    // Frames between walks.
    int WanderMin = 300;
    int WanderMax = 900;
    Handle<BoxCollider> mycollide;

    float flipdelay = 60;
    int walkdelay = 0;
    bool ismoving = false;
    bool IsActiveChatter = false;
    MoveDirection ActiveMoving = MoveDirection::down;
    Vec2 MoveTarget;
    Vec2 CenterPosition;
    bool centerset = false;
    bool activated = false;
};
