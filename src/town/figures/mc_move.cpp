/*
 * Moves the courier each frame, along a script's walk if there is one and otherwise as the player
 * asks, and feels for someone to talk to on the fixed update. Input is read only while takesInput
 * allows it, and each direction is held against the walls before it becomes a step. Both kinds of
 * walk end in DoMove, which shifts the figure through moveBy. What the player asked for before the
 * wall check stays in `held`, which heldAgainst needs to tell what the courier is pushed against.
 */
#include "town/figures/mc_move.h"

#include "core/maingame.h"
#include "core/util/geometry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "interface/title/player_look.h"
#include "town/areas/areas.h"
#include "town/figures/chat.h"
#include "town/layers.h"
#include "town/view/sprite_depth.h"

#include <utility>

mcMove& courier() {
    return *areas().MainWorldCharacter;
}

void mcMove::configure(Fields& fields) {
    Pedestrian::configure(fields);
    fields.read("DiagnonalSpeed", DiagnonalSpeed);
    fields.read("DiagonalEnabled", DiagonalEnabled);
}

void mcMove::create() {
    // The player must always see where the courier is, whatever stands in front of him.
    MySprite->setShowsThrough(true);
    playerLook().changed.connect(this, [this](const std::string& look) {
        // The look has to change before face, which draws the standing picture from CharId.
        CharId = look;
        face(AnimDirection);
    });
}

void mcMove::reset() {
    // Clearing HasAiMove also breaks off a scripted walk, and a routine in waitForArrival then
    // goes on as if the courier had arrived.
    LockMovement = HasAiMove = IsMoving = false;
    WalkingStepsTracker = 0;
    input.forgetKeys();
    MySprite->setEnabled(true);
    object().setActive(true);
}

float mcMove::speed() const {
    constexpr float perAgilityLevel = 0.03F;
    constexpr float pillFactor = 1.03F;
    // With MovementSpeed 1 and UpAgi 5 this gives 1.15, and the speed pill raises it to 1.1845.
    const float trained = MovementSpeed * (1 + perAgilityLevel * static_cast<float>(save().UpAgi));
    return save().CurrentPill == pillactive::speed ? trained * pillFactor : trained;
}

void mcMove::DoMove(MoveDirection target, bool facingonly, bool AiMove) {
    if (facingonly) return face(target);
    if (LockMovement && !AiMove) return;
    Vec2 heading = vectorOf(target);
    // Keeps a diagonal from being faster than a straight step: at 0.7 a heading of (1, 1) becomes
    // (0.7, 0.7), about 0.99 long.
    if (heading.x != 0 && heading.y != 0) heading = heading * DiagnonalSpeed;
    moveBy(heading * speed() * walkTick());
    ++WalkingStepsTracker;
}

void mcMove::GivePosition(Vec2 target) {
    object().setPosition(target);
    sortByHeight(*MySprite);
}

double mcMove::distanceTo(const Object& other) const {
    return distance(position(), other.position());
}

bool mcMove::takesInput() const {
    const bool onFoot = values.GameState == gamestate::maingame || values.GameState == gamestate::dropoff;
    return onFoot && !values.IgnoreInput && !game().MainMenuOpen && !game().TextDialogueOpen && !LockMovement;
}

void mcMove::update() {
    // Emptied first, so that heldAgainst finds nothing on frames when a script walks or input is
    // off.
    held = {};
    if (HasAiMove)
        continueScriptedWalk();
    else if (takesInput())
        followInput();
}

void mcMove::takeScriptedStep(DirectionSet pending) {
    AnimDirection = pending.combined();
    DoMove(AnimDirection, false, true);
    animate(walkTick());
}

void mcMove::followInput() {
    DirectionSet allowed = held = input.read();
    for (const MoveDirection direction : straightDirections)
        if (allowed[direction] && isBlocked(direction)) allowed[direction] = false;

    if (const std::optional<MoveDirection> newest = input.overridingKey()) {
        // The other held keys are dropped here, so heldAgainst sees just the winning direction,
        // even when a wall blocks it.
        held = DirectionSet::toward({}, vectorOf(*newest));
        AnimDirection = *newest;
        return isBlocked(*newest) ? StopMove() : walk(*newest);
    }
    if (!allowed.any()) return standStill();
    // With both axes open the facing waits for the next picture, so that it doesn't flicker along a ragged wall.
    if (allowed.horizontal() != allowed.vertical()) AnimDirection = allowed.straight();
    walk(allowed.straight());
}

void mcMove::walk(MoveDirection direction) {
    // The new facing waits for a change of picture, but shows in the same frame, because DoMove
    // draws again through moveBy.
    if (animate(walkTick())) AnimDirection = direction;
    IsMoving = true;
    DoMove(direction, false, false);
}

void mcMove::standStill() {
    if (std::exchange(IsMoving, false)) StopMove();
    showFrame();
    input.forgetKeys();
}

std::optional<MoveDirection> mcMove::heldAgainst(const Object& thing) const {
    DirectionSet wanted = held;
    for (const MoveDirection direction : straightDirections) {
        if (!wanted[direction]) continue;
        for (const Object* hit : footprint().probe(scene().physics(), direction, wallReach, Layer::Walls))
            if (hit == &thing) return direction;
    }
    return std::nullopt;
}

bool mcMove::isBlocked(MoveDirection direction) const {
    return footprint().isBlocked(scene().physics(), direction, wallReach, Layer::Walls);
}

// A target kept while the probe rests would take the Confirm that is meant for a door or a menu.
void mcMove::fixedUpdate() {
    const bool probing = values.GameState == gamestate::dropoff ||
                         (values.GameState == gamestate::maingame && !game().HasActiveAreaWarp);
    if (!probing)
        chat().dropTarget();
    else if (!probeForTalk())
        chat().SetChatBox(nullptr, true);
}

bool mcMove::probeForTalk() const {
    DirectionSet facing = DirectionSet::toward({}, vectorOf(AnimDirection));
    bool found = false;
    for (const MoveDirection side :
         {MoveDirection::down, MoveDirection::up, MoveDirection::right, MoveDirection::left}) {
        // A scripted walk can leave a diagonal facing, and then two sides are probed. Left and
        // right come later in the list, so their hits replace those from above or below.
        if (!facing[side]) continue;
        std::array hits = footprint().probe(scene().physics(), side, talkReach, Layer::Talk);
        // The last hit wins. The centre is asked second when facing down, and otherwise first.
        std::swap(hits[1], hits[2]);
        // Hits 0, 1, 2 are asked as 0, 2, 1 when facing down and as 2, 0, 1 otherwise.
        if (side != MoveDirection::down) std::swap(hits[0], hits[1]);
        for (const Object* hit : hits) {
            if (hit) chat().SetChatBox(hit, false);
            found = found || hit;
        }
    }
    return found;
}
