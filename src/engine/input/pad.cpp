/*
 * Turns SDL's controller events for one pad into a set of held controls and a stick position.
 * Button events go through a table, and axis events go through two thresholds, so a pushed stick
 * or pulled trigger lands in the same set as a pressed button. The pad owns the controller it is
 * given and closes it at the end.
 */
#include "engine/input/pad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// A stick or trigger presses at one travel and lets go at a smaller one, so that it doesn't chatter at the edge.
constexpr float pressTravel = 0.5F;
constexpr float releaseTravel = 0.4F;
// Smaller than the press travel, so a stick can count as deliberately moved before it presses a
// control.
constexpr float driftTravel = 0.2F;

constexpr std::pair<SDL_GameControllerButton, PadControl> buttonControls[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::FaceBottom},
    {SDL_CONTROLLER_BUTTON_B, PadControl::FaceRight},
    {SDL_CONTROLLER_BUTTON_X, PadControl::FaceLeft},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::FaceTop},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DPadDown},
};

const char* nameOf(SDL_GameControllerType type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return "PlayStation Controller";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return "Switch Controller";
    default: return "Xbox Controller";
    }
}

} // namespace

// The instance id stays with a device while it is attached, whereas a device index shifts as
// others come and go.
Pad::Pad(SDL_GameController* opened)
    : controller(opened), instance(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened))),
      padName(nameOf(SDL_GameControllerGetType(opened))) {}

Pad::~Pad() {
    SDL_GameControllerClose(controller);
}

// Both motors get the same strength: 0.5 becomes 32767 of 65535. Zero takes the same path, which
// is how stopVibration works.
void Pad::vibrate(float intensity) {
    constexpr Uint32 longestMilliseconds = 0xFFFF;
    vibrationIntensity = std::clamp(intensity, 0.0F, 1.0F);
    const auto strength = static_cast<Uint16>(vibrationIntensity * SDL_MAX_UINT16);
    SDL_GameControllerRumble(controller, strength, strength, longestMilliseconds);
}

// A button outside the table changes no held control, but its press still counts as deliberate. A
// release never does.
bool Pad::takeButton(int button, bool down) {
    for (const auto& [known, control] : buttonControls)
        if (known == button) buttons.set(bitOf(control), down);
    return down;
}

bool Pad::takeAxis(int axis, int rawValue) {
    // The raw range is lopsided, from -32768 to 32767, so the lowest value would otherwise fall
    // just below -1.
    const float value = std::max(static_cast<float>(rawValue) / SDL_JOYSTICK_AXIS_MAX, -1.0F);
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        stick.x = value;
        // The two directions are separate controls fed with opposite signs: at -0.7 the left one
        // is pressed and the right one let go.
        setByTravel(PadControl::StickLeft, -value);
        setByTravel(PadControl::StickRight, value);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's y grows downwards and ours upwards.
        stick.y = -value;
        setByTravel(PadControl::StickUp, -value);
        setByTravel(PadControl::StickDown, value);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: setByTravel(PadControl::LeftTrigger, value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: setByTravel(PadControl::RightTrigger, value); break;
    default: break;
    }
    return std::abs(value) > driftTravel;
}

// Between the two thresholds nothing changes. A trigger that goes 0.6, 0.45, 0.39 is pressed,
// stays held and is then let go.
void Pad::setByTravel(PadControl control, float travel) {
    if (travel >= pressTravel) buttons.set(bitOf(control), true);
    if (travel < releaseTravel) buttons.set(bitOf(control), false);
}
