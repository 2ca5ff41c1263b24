// Keys, a mouse, fingers and a pad that nobody is holding. Tools and tests work them, and what they do goes through
// the system's event queue, so Input meets it at its next poll exactly as it meets the real thing.
#pragma once

#include "engine/input/controls.h"
#include "engine/math/vec2.h"

#include <string>
#include <string_view>

struct _SDL_Joystick;

enum class FingerPhase { Down, Move, Up };

void sendKey(Key key, bool down);
// By SDL's name for it; false when there is no such key.
bool sendNamedKey(const std::string& name, bool down);
void sendText(std::string_view text);
void sendMouseMove(Vec2 pixel);
void sendMouseButton(Vec2 pixel, bool down);
void sendMouseWheel(float notches);
void sendFinger(std::int64_t id, FingerPhase phase, Vec2 pixel, PixelSize screen);

enum class PadMake { Xbox, PlayStation, Switch };

// Attached for as long as it lives, which must be within the life of an Input.
class VirtualPad {
public:
    explicit VirtualPad(PadMake make);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // By SDL's names, in which "a" is the bottom button; false when there is no such control.
    bool setButton(const std::string& name, bool down);
    // Sticks go from -1 to 1 with y down, triggers from 0 to 1.
    bool setAxis(const std::string& name, float value);
    void set(PadControl control, bool down);

private:
    _SDL_Joystick* joystick;
};
