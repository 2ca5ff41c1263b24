/*
 * Turns and shifts a figure, and carries a scripted walk as a set of directions still to cover,
 * which shrinks with each continueScriptedWalk until HasAiMove falls and waitForArrival ends.
 */
#include "town/figures/pedestrian.h"

#include "engine/scene/fields.h"
#include "town/view/sprite_depth.h"

void Pedestrian::configure(Fields& fields) {
    Walker::configure(fields);
    fields.read("MovementSpeed", MovementSpeed);
}

void Pedestrian::face(MoveDirection direction) {
    AnimDirection = direction;
    showStanding();
    sortByHeight(*MySprite);
}

void Pedestrian::moveBy(Vec2 step) {
    object().setPosition(position() + step);
    showFrame();
    sortByHeight(*MySprite);
}

void Pedestrian::AiMovePosition(Vec2 target) {
    AiMoveTarget = target;
    aidomove = DirectionSet::toward(position(), target);
    HasAiMove = true;
}

Routine Pedestrian::waitForArrival() {
    while (HasAiMove) co_await endOfFrame();
}

Routine Pedestrian::walkTo(Vec2 target) {
    AiMovePosition(target);
    co_await waitForArrival();
}

void Pedestrian::continueScriptedWalk() {
    if (aidomove.any()) takeScriptedStep(aidomove);
    // Taken from the target back to the figure, so a direction counts as passed once overshot.
    // Walking right to 10 in steps of 3 ends at 12.
    DirectionSet passed = DirectionSet::toward(AiMoveTarget, position());
    for (const MoveDirection direction : straightDirections)
        if (passed[direction]) aidomove[direction] = false;
    HasAiMove = aidomove.any();
}
