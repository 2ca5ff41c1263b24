/*
 * Runs a character who stands about, looks around, wanders near a centre and makes way for the
 * courier. TryActivate puts them at their place and settles whether they turn up and with which
 * look. From then on, considerWandering and makeWayForCourier only choose ActiveMoving, MoveTarget
 * and ismoving, and wander does the walking, testing for arrival, walls and the courier before
 * each step. A scripted walk goes before all of this, and a chat holds it off.
 */
#include "town/figures/idlechar.h"

#include "core/animation/walk_tables.h"
#include "core/maingame.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "town/figures/mc_move.h"
#include "town/layers.h"
#include "town/view/sprite_depth.h"

#include <utility>

namespace {

// Ticks until it next looks another way.
constexpr float firstTurnMin = 30;
constexpr float firstTurnMax = 300;
constexpr float turnMin = 60;
constexpr float turnMax = 600;

constexpr float centerReach = 30;

// How far ahead the two corner marks look for walls. Downward they look as far as the centre mark,
// but only 10 upward and 5 sideways, so a wall that just a corner would meet may come closer than
// one straight ahead.
float cornerReach(MoveDirection direction) {
    constexpr float upward = 10;
    constexpr float sideways = 5;
    if (direction == MoveDirection::down) return centerReach;
    return direction == MoveDirection::up ? upward : sideways;
}

} // namespace

void idlechar::configure(Fields& fields) {
    Pedestrian::configure(fields);
    fields.read("ChanceActivate", ChanceActivate);
    fields.read("PossibleCharacters", PossibleCharacters);
    fields.read("CanWander", CanWander);
    fields.read("WanderRange", WanderRange);
    fields.read("WanderMin", WanderMin);
    fields.read("WanderMax", WanderMax);
    fields.read("CanFlip", CanFlip);
    fields.read("mytalkbox", mytalkbox);
    // Without the field, the character's own collider is used. There may be none, so every use
    // checks for null.
    if (!fields.read("mycollide", mycollide)) mycollide = object().get<BoxCollider>();
}

void idlechar::check(ContentCheck& check) const {
    Pedestrian::check(check);
    for (const std::string& look : PossibleCharacters) walkTables().checkId(check, look);
}

void idlechar::create() {
    // The chat tells talk boxes apart by name.
    constexpr int nameRange = 1'000'000;
    // Characters whose talk boxes share a name would otherwise pass for one another in
    // Chat::SetChatBox, which ignores a box with the name of the current one.
    if (mytalkbox) mytalkbox->setName(mytalkbox->name() + std::to_string(chance().range(-nameRange, nameRange)));
    // The scene gives the range in hundreds, so 2 becomes 200. This must happen only once.
    WanderRange *= 100;
}

// Only activation lets a character stand in the courier's way, so residents, who are never activated, can be walked
// through.
void idlechar::start() {
    if (mycollide && !activated) mycollide->setEnabled(false);
}

void idlechar::SetCenter() {
    // Only the first call records the place. Later ones come after the character may have
    // wandered, and would shift the centre.
    if (!std::exchange(centerset, true)) CenterPosition = object().localPosition();
}

void idlechar::TryActivate(bool forceon) {
    activated = true;
    SetCenter();
    // It may last have wandered onto the very spot where the courier is about to land.
    if (CanWander) object().setLocalPosition(CenterPosition);
    // The chance is drawn even with `forceon`, which then overrides a miss.
    const bool turnsUp = chance().comesUp(ChanceActivate);
    flipdelay = chance().range(firstTurnMin, firstTurnMax);
    walkdelay = chance().range(WanderMin, WanderMax);
    ismoving = false;

    setPresent(turnsUp || forceon);
    if (isPresent()) {
        // Each activation picks anew, so someone else may stand here next time. It comes before
        // the sprite, which is looked up by CharId.
        if (!PossibleCharacters.empty()) CharId = chance().pick(PossibleCharacters);
        constexpr std::array firstFacings{MoveDirection::right, MoveDirection::up, MoveDirection::down,
                                          MoveDirection::upleft};
        MySprite->setSprite(walkTables().sprite(CharId, chance().pick(firstFacings)));
    }
    sortByHeight(*MySprite);
}

// Someone who isn't there can't be talked to either.
void idlechar::setPresent(bool present) {
    MySprite->setEnabled(present);
    if (mycollide) mycollide->setEnabled(present);
    if (mytalkbox) mytalkbox->setActive(present);
}

void idlechar::DoMove(MoveDirection target, bool facingonly) {
    if (facingonly) return face(target);
    AnimDirection = target;
    moveBy(vectorOf(target) * MovementSpeed * walkTick());
}

void idlechar::StopMove() {
    ismoving = false;
    showStanding();
}

void idlechar::StartChat(MoveDirection mcdir) {
    IsActiveChatter = true;
    ismoving = false;
    AnimationFrame = SpriteAnimationHolder::standing;
    // Going from the courier's direction back to zero gives the opposite one: a courier facing
    // right, (1, 0), makes the character face left. For up and right the set holds left and down,
    // and straight() takes left. With no direction, the character keeps their facing.
    const DirectionSet towardCourier = DirectionSet::toward(vectorOf(mcdir), {});
    if (towardCourier.any()) face(towardCourier.straight());
}

void idlechar::update() {
    if (values.GameState == gamestate::titlescreen || !isPresent()) return;
    if (HasAiMove) return continueScriptedWalk();
    // This comes before looking about and wandering, because a step aside sets ismoving and so
    // keeps both from choosing something else. It also runs in the middle of a walk, whose target
    // it may replace.
    if (CanWander && !IsActiveChatter) makeWayForCourier();
    if (!ismoving && !IsActiveChatter) {
        if (CanFlip) lookAbout();
        if (CanWander) considerWandering();
    }
    if (ismoving) wander();
}

void idlechar::takeScriptedStep(DirectionSet pending) {
    // With right and up both pending, straight() gives right, so the sideways part is walked
    // first.
    DoMove(pending.straight(), false);
    animate(fixedStepTime * framesPerSecond);
}

void idlechar::lookAbout() {
    flipdelay -= walkTick();
    if (flipdelay > 0) return;
    flipdelay = chance().range(turnMin, turnMax);
    AnimDirection = chance().pick(straightDirections);
    showStanding();
}

void idlechar::considerWandering() {
    // Counted in updates, while flipdelay above runs down by walkTick.
    if (--walkdelay > 0) return;
    walkdelay = chance().range(WanderMin, WanderMax);
    ismoving = true;

    const Vec2 here = object().localPosition();
    // The sides on which the character is already off the centre are ruled out, so walks lead back
    // or across and don't add up to a long way off. At 50 to the right of the centre, left, up and
    // down remain. At most two of the four are ruled out, so there is always a choice.
    DirectionSet outward = DirectionSet::toward(CenterPosition, here);
    std::vector<MoveDirection> choices;
    for (const MoveDirection direction : straightDirections)
        if (!outward[direction]) choices.push_back(direction);
    ActiveMoving = chance().pick(choices);
    MoveTarget = here + vectorOf(ActiveMoving) * chance().range(WanderRange / 2, WanderRange);
}

// Someone who walks about doesn't stand in the courier's way: held against them, they step to one side, the side they
// are already on first, or else walk on ahead.
void idlechar::makeWayForCourier() {
    const std::optional<MoveDirection> pushed = courier().heldAgainst(object());
    if (!pushed) return;
    // Pushed left or right, they step up or down; pushed up or down, they step right or left.
    const bool acrossIsVertical = vectorOf(*pushed).x != 0;
    const Vec2 offCentre = footprint().outline.center() - courier().footprint().outline.center();
    // Exactly in line counts as up or right. Pushed to the right with their centre 4 above the
    // courier's, they try up first and then down.
    const bool firstSideIsUpOrRight = (acrossIsVertical ? offCentre.y : offCentre.x) >= 0;
    const std::array sides = acrossIsVertical ? std::array{MoveDirection::up, MoveDirection::down}
                                              : std::array{MoveDirection::right, MoveDirection::left};
    const Vec2 here = object().localPosition();
    for (const MoveDirection side : {sides[firstSideIsUpOrRight ? 0 : 1], sides[firstSideIsUpOrRight ? 1 : 0]}) {
        // Set before the test, because isBlocked looks along ActiveMoving.
        ActiveMoving = side;
        if (isBlocked()) continue;
        ismoving = true;
        MoveTarget = here + vectorOf(side) * stepToClearCourier(side);
        return;
    }
    // Both sides are walled off, so they walk ahead of the courier, or stay where they are if that
    // way is blocked too.
    ActiveMoving = *pushed;
    ismoving = !isBlocked();
    MoveTarget = here + vectorOf(*pushed) * WanderRange;
}

// How far to walk to one side until the courier's footprint passes by without touching this one's collider.
float idlechar::stepToClearCourier(MoveDirection side) const {
    constexpr float clearance = 1;
    const Rect courierFeet = courier().footprint().outline;
    // The collider is what stands in the way, so it is measured where there is one, and the
    // footprint otherwise.
    const Rect body = mycollide ? mycollide->bounds() : footprint().outline;
    switch (side) {
    // With the courier's right edge at 60 and the body's left edge at 45, the step is 60 - 45 + 1
    // = 16, which brings that left edge to 61.
    case MoveDirection::right: return courierFeet.max.x - body.min.x + clearance;
    case MoveDirection::left: return body.max.x - courierFeet.min.x + clearance;
    case MoveDirection::up: return courierFeet.max.y - body.min.y + clearance;
    default: return body.max.y - courierFeet.min.y + clearance;
    }
}

void idlechar::wander() {
    // Arrived means past the target in the walking direction. Walking right to 100, the character
    // goes on at exactly 100 and stops at 103, so no step has to land on the target.
    const bool arrived = DirectionSet::toward(MoveTarget, object().localPosition())[ActiveMoving];
    if (arrived || isBlocked() || wouldMeetCourier()) return StopMove();
    DoMove(ActiveMoving, false);
    animate(walkTick());
}

bool idlechar::isBlocked() const {
    const auto hits = [&](Vec2 mark, float reach) {
        return scene().physics().lineCast(mark, mark + vectorOf(ActiveMoving) * reach, Layer::Walls) != nullptr;
    };
    const Footprint::Side marks = footprint().side(ActiveMoving);
    const float reach = cornerReach(ActiveMoving);
    return hits(marks.first, reach) || hits(marks.second, reach) || hits(marks.center, centerReach);
}

// A courier inside a character's collider can't move at all, so nobody walks onto one. One who already stands on the
// courier walks off the way they are, and never across.
bool idlechar::wouldMeetCourier() const {
    const Rect taken = courier().footprint().outline;
    const Rect own = footprint().outline;
    // With the character's centre 5 to the right of the courier's and level with it, only right is
    // free; left, up and down count as meeting.
    if (own.overlaps(taken)) return !DirectionSet::toward(taken.center(), own.center())[ActiveMoving];
    // Not touching yet, they stop as soon as their footprint, moved ahead by wallReach, would
    // overlap the courier's.
    return own.moved(vectorOf(ActiveMoving) * mcMove::wallReach).overlaps(taken);
}
