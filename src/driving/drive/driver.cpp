/*
 * Reads keys and touches each frame and turns them into sideways moves of the car and a new speed.
 * Steering waits on two countdowns, one for each direction, while the pedals share their pressed
 * state with the dashboard buttons, so that keys and touch take the same path. The speed is passed
 * in and returned, not kept here; the engine sounds follow the keys.
 */
#include "driving/drive/driver.h"

#include "core/audio/sounds.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/dashboard.h"
#include "driving/drive/drive.h"
#include "engine/ui/button.h"
#include "interface/input/controls.h"
#include "interface/input/touch_pad.h"

#include <algorithm>

namespace {

constexpr float steeringHoldTicks = 15;
constexpr float accelerationRate = 0.125F;
constexpr float brakingRate = 0.25F;

bool wants(Action direction) {
    return controls().isHeld(direction) || touchPad().isTouched(direction);
}

bool keysAccelerate() {
    return controls().isHeld(Action::Confirm) || controls().isHeld(Action::Right);
}

bool keysBrake() {
    return controls().isHeld(Action::Cancel) || controls().isHeld(Action::Left);
}

// A key presses the pedal on the screen too, and it stays down until it is released.
bool pressPedal(Button& pedal, Action key) {
    if (pedal.state() != ButtonState::Pressed && !controls().isHeld(key)) return false;
    pedal.setState(ButtonState::Pressed);
    return true;
}

// Asking whether the sound is playing lets this be called on every frame of a held key without
// starting the loop over.
void switchEngineSound(Sound from, Sound to) {
    sounds().stop(from);
    if (!sounds().isPlaying(to)) sounds().startLoop(to);
}

} // namespace

// Both directions at once count as neither. Pressing one refills the other's countdown, so a
// change of direction has to be held anew.
void Driver::steer(const DriveProfile& profile, float speed) {
    const bool up = wants(Action::Up);
    if (up == wants(Action::Down)) return releaseWheel();

    (up ? turnrightdelay : turnleftdelay) = steeringHoldTicks;
    float& delay = up ? turnleftdelay : turnrightdelay;
    // With a response of 1 the car starts to move on the fifteenth frame, with 1.5 on the tenth.
    // The countdown then stays at or below zero, so the car moves on every further frame.
    delay -= frameTick * profile.carresponse;

    CarWorldChar& car = *drive().MainWorldCar;
    if (delay > 0 || !(up ? car.CanMoveUpSteering() : car.CanMoveDownSteering())) return;
    // Steering is weaker at low speed but never below half: with a response of 1, a speed of 35
    // out of 70 moves the car by 0.005, and full speed by 0.01.
    const float amount = std::clamp(speed / profile.drivemaxspeed, 0.5F, 1.0F) * profile.carresponse * 0.01F;
    car.MoveVert(up ? amount : -amount);
}

void Driver::releaseWheel() {
    turnleftdelay = turnrightdelay = steeringHoldTicks;
}

// Braking works twice as fast as accelerating, so with both pedals down the car slows. With
// neither down the speed comes back unchanged.
float Driver::workPedals(const DriveProfile& profile, float speed) {
    if (pressPedal(*dashboard().DriveAccel, Action::Confirm)) {
        speed = std::min(speed + profile.caraccel * frameTick * accelerationRate, profile.drivemaxspeed);
        if (keysAccelerate()) {
            didpressaccel = true;
            soundEngineAccelerating();
        }
    }
    if (pressPedal(*dashboard().DriveBreak, Action::Cancel)) {
        speed = std::max(speed - profile.caraccel * frameTick * brakingRate, profile.driveminspeed);
        if (keysBrake()) didpressbrake = true;
    }
    releasePedals();
    return speed;
}

// Only pedals held by a key are let up here; one that is merely touched never sets these flags.
// Without this step a pedal pressed by a key would stay pressed, and pressPedal would go on
// reporting it.
void Driver::releasePedals() {
    if (didpressaccel && !keysAccelerate()) {
        didpressaccel = false;
        dashboard().DriveAccel->setState(ButtonState::Normal);
        soundEngineIdle();
    }
    if (didpressbrake && !keysBrake()) {
        didpressbrake = false;
        dashboard().DriveBreak->setState(ButtonState::Normal);
    }
}

void soundEngineIdle() {
    switchEngineSound(Sound::EngineAccelerating, Sound::EngineIdle);
}

void soundEngineAccelerating() {
    switchEngineSound(Sound::EngineIdle, Sound::EngineAccelerating);
}

void silenceEngine() {
    sounds().stop(Sound::EngineIdle);
    sounds().stop(Sound::EngineAccelerating);
}
