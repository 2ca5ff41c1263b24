/*
 * Moves the car, tests what lies ahead of it and places the drive's camera. Drive pushes it
 * through MoveForward each frame, while a cut scene leaves it an automatic move that update works
 * off. Either way the step ends in moveBy, which puts the car on the pixel grid.
 */
#include "driving/drive/car_world_char.h"

#include "core/maingame.h"
#include "driving/drive/drive.h"
#include "driving/traffic/collisions.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "town/areas/areas.h"
#include "town/layers.h"
#include "town/view/cameras.h"
#include "town/view/sprite_depth.h"

#include <cmath>

namespace {

// Shared by the forward casts and the steering checks.
constexpr float probeReach = 6;

} // namespace

void CarWorldChar::MoveForward(float amount, bool cutscenemove) {
    if (game().disconnectpause) return;
    // An amount of 0.05 moves the car 5 units.
    moveBy({amount * 100, 0});
    if (cutscenemove) return;
    // One cast at a time: the first hit switches the obstacle's collider off, so that it isn't counted three times.
    const Footprint marks = footprint();
    for (const Vec2 mark : {marks.MarkTopRight(), marks.MarkBottomRight(), marks.MarkRightCenter()})
        if (Object* hit = scene().physics().lineCast(mark, mark + Vec2{probeReach, 0}, Layer::Obstacles))
            collisions().DriveImpact(*hit);
}

void CarWorldChar::MoveVert(float amount) {
    if (!values.IgnoreInput) moveBy({0, amount * 100});
}

void CarWorldChar::moveBy(Vec2 offset) {
    // Twice the orthographic size is the full height of the view, so the grid follows whichever
    // camera is active.
    const float viewHeight = 2 * cameras().CurrentActiveCamera->orthographicSize();
    const Vec2 target = position() + offset;
    object().setPosition({RoundToNearestPixel(target.x, viewHeight), RoundToNearestPixel(target.y, viewHeight)});
}

bool CarWorldChar::CanMoveUpSteering() const {
    return !footprint().isBlocked(scene().physics(), MoveDirection::up, probeReach, Layer::Walls);
}

bool CarWorldChar::CanMoveDownSteering() const {
    return !footprint().isBlocked(scene().physics(), MoveDirection::down, probeReach, Layer::Walls);
}

// A speed of 0.02 for 30 ticks rolls the car 60 units in all. A new call replaces what was left of
// the old one.
void CarWorldChar::AddAutoMove(float speed, int tick) {
    automovespeed = speed;
    automoveticks = tick;
}

void CarWorldChar::UpdateSpriteDirection(MoveDirection target) {
    AnimDirection = target;
    AnimationFrame = 1;
    showFrame();
}

void CarWorldChar::turnWheelsFor(float speed) {
    // Added to the speed noted at creation, not to the present one, or the lag would pile up with
    // each frame.
    AnimationSpeed = baseanimspeed + wheelLagAt(speed);
}

void CarWorldChar::update() {
    sortByHeight(*MySprite);
    // A pause uses up no automatic ticks, so the roll goes on afterwards with its full distance.
    if (driveIsPaused()) return;
    if (DoAnimate || automoveticks > 0) animate(frameTick);
    if (automoveticks > 0) {
        MoveForward(automovespeed, true);
        --automoveticks;
    }
}

void CarWorldChar::SetCamPosition() const {
    if (values.GameState != gamestate::driving) return;
    const Object* roadMiddle = areas().ActiveInterior->drivingYPosition;
    // Without a road marker the camera follows the car's height, whatever the setting says.
    const bool holdsRoad = save().DriveCameraFollow == 1 && roadMiddle;
    drive().MainCarCamera->object().setPosition({position().x, holdsRoad ? roadMiddle->position().y : position().y});
}
