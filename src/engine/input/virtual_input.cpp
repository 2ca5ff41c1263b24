/*
 * Builds SDL events for keys, text, mouse and fingers and pushes them onto SDL's queue, and works
 * a pad through SDL's virtual joystick. The pad's controls go by SDL's names: set looks a
 * PadControl up in a table and passes its name on to setButton or setAxis, which find the SDL
 * control and set its state on the joystick.
 */
#include "engine/input/virtual_input.h"

#include "engine/input/key_codes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

struct UsbIds {
    Uint16 vendor;
    Uint16 product;
};

// In the order of PadMake. SDL tells a pad's make by these.
constexpr UsbIds padIds[] = {{0x045E, 0x028E}, {0x054C, 0x09CC}, {0x057E, 0x2009}};

// The travel is both the mark of an axis and the value sent while the control is down, so an axis
// entry must not have zero here.
struct PadPart {
    const char* name;
    float travel = 0; // zero for a button
};

// In the order of PadControl.
constexpr PadPart padParts[] = {{"a"},
                                {"b"},
                                {"x"},
                                {"y"},
                                {"start"},
                                {"leftshoulder"},
                                {"rightshoulder"},
                                {"lefttrigger", 1},
                                {"righttrigger", 1},
                                {"dpleft"},
                                {"dpright"},
                                {"dpup"},
                                {"dpdown"},
                                {"leftx", -1},
                                {"leftx", 1},
                                {"lefty", -1},
                                {"lefty", 1}};

// The scan code stays zero, so keyOf can recognise these keys only by their key code and not by
// position.
void sendKeyCode(SDL_Keycode code, bool down) {
    SDL_Event event{};
    event.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.sym = code}};
    SDL_PushEvent(&event);
}

// Rounds down on both sides of zero: -0.5 becomes -1, where a plain cast would give 0, a pixel
// inside the window.
int whole(float pixel) {
    return static_cast<int>(std::floor(pixel));
}

} // namespace

void sendKey(Key key, bool down) {
    sendKeyCode(keyCodeOf(key), down);
}

bool sendNamedKey(const std::string& name, bool down) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code != SDLK_UNKNOWN) sendKeyCode(code, down);
    return code != SDLK_UNKNOWN;
}

// An event's buffer has a fixed size, and its last byte is kept for the terminator. Longer text
// goes out as several events: with a buffer of 32 bytes, 70 bytes are sent as 31, 31 and 8. Empty
// text sends nothing.
void sendText(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{.type = SDL_TEXTINPUT};
        text.remove_prefix(text.copy(event.text.text, sizeof event.text.text - 1));
        event.text.text[sizeof event.text.text - 1] = '\0';
        SDL_PushEvent(&event);
    }
}

void sendMouseMove(Vec2 pixel) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .x = whole(pixel.x), .y = whole(pixel.y)};
    SDL_PushEvent(&event);
}

void sendMouseButton(Vec2 pixel, bool down) {
    SDL_Event event{};
    event.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                    .button = SDL_BUTTON_LEFT,
                    .state = down,
                    .x = whole(pixel.x),
                    .y = whole(pixel.y)};
    SDL_PushEvent(&event);
}

// Only the precise amount is filled in, so that parts of a notch can be sent; the whole-number y
// stays zero.
void sendMouseWheel(float notches) {
    SDL_Event event{};
    event.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches};
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window, so pixel 960 on a screen 1920 wide is
// sent as 0.5. Neither side of the screen may be zero. The table of types follows the order of
// FingerPhase.
void sendFinger(std::int64_t id, FingerPhase phase, Vec2 pixel, PixelSize screen) {
    constexpr SDL_EventType types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    SDL_Event event{};
    event.tfinger = {.type = types[static_cast<int>(phase)],
                     .fingerId = id,
                     .x = pixel.x / static_cast<float>(screen.width),
                     .y = pixel.y / static_cast<float>(screen.height)};
    SDL_PushEvent(&event);
}

// Both triggers are let go at the end because a new axis stands at 0, which for a trigger means
// half pulled.
VirtualPad::VirtualPad(PadMake make) {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const UsbIds& ids = padIds[static_cast<int>(make)];
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .vendor_id = ids.vendor,
                                              .product_id = ids.product,
                                              .name = "Virtual pad"};
    // A failed attach gives a negative index, which cannot be opened either, so the one check
    // below covers both calls.
    joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (!joystick) throw std::runtime_error(std::string("cannot attach a virtual pad: ") + SDL_GetError());
    set(PadControl::LeftTrigger, false);
    set(PadControl::RightTrigger, false);
}

VirtualPad::~VirtualPad() {
    // Read before the close, after which the joystick may no longer be used.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    // Detaching takes a device index, which may have shifted since the attach, so the pad is
    // looked up by its instance id. Counting down keeps the indices still to be visited unchanged
    // by a detach.
    for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
        if (SDL_JoystickGetDeviceInstanceID(index) == instance) SDL_JoystickDetachVirtual(index);
}

// Also false when SDL refuses the new state, as its call returns 0 only on success.
bool VirtualPad::setButton(const std::string& name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    return button != SDL_CONTROLLER_BUTTON_INVALID && SDL_JoystickSetVirtualButton(joystick, button, down) == 0;
}

bool VirtualPad::setAxis(const std::string& name, float value) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) return false;
    // A trigger rests at the bottom of its axis, a stick in the middle.
    const bool isTrigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger's 0 to 1 is stretched over the whole axis: 0.25 becomes -0.5, and 0 becomes -1,
    // its rest. A stick's value is used as it is.
    const float position = std::clamp(isTrigger ? value * 2 - 1 : value, -1.0F, 1.0F);
    return SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(position * SDL_JOYSTICK_AXIS_MAX)) == 0;
}

// Opposite directions of a stick share one axis, so letting go of either centres it, even if the
// other was pressed last.
void VirtualPad::set(PadControl control, bool down) {
    const PadPart& part = padParts[static_cast<int>(control)];
    if (part.travel == 0)
        setButton(part.name, down);
    else
        setAxis(part.name, down ? part.travel : 0);
}
