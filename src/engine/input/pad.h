// One attached game pad. Pads come and go at any time, so keep one only through a Handle.
#pragma once

#include "engine/input/controls.h"
#include "engine/math/vec2.h"
#include "engine/scene/handle.h"

#include <string>

struct _SDL_GameController;

class Pad : public Tracked {
public:
    // Takes over an open controller.
    explicit Pad(_SDL_GameController* opened);
    ~Pad();

    // Always holds "PlayStation", "Switch" or "Xbox"; a pad of unknown make counts as the last.
    const std::string& name() const { return padName; }
    // From -1 to 1, y up.
    Vec2 leftStick() const { return stick; }
    bool isHeld(PadControl control) const { return (buttons.held() & bitOf(control)) != 0; }

    // Intensity from 0 to 1, until it is stopped.
    void vibrate(float intensity);
    void stopVibration() { vibrate(0); }
    float vibration() const { return vibrationIntensity; }

private:
    friend class Input;

    // Both tell whether the player did something deliberate, as opposed to a stick's drift.
    bool takeButton(int button, bool down);
    bool takeAxis(int axis, int rawValue);
    void setByTravel(PadControl control, float travel);

    _SDL_GameController* controller;
    int instance;
    std::string padName;
    ButtonStates buttons;
    Vec2 stick;
    float vibrationIntensity = 0;
};
