// The keyboard, the mouse, fingers and pads as they are in this frame. Every answer holds from one poll to the next,
// and a tap shorter than a frame still counts. Positions are window pixels from the top left corner.
#pragma once

#include "engine/input/pad.h"
#include "engine/render/letterbox.h"
#include "engine/scene/signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

// The mouse with its left button, or a finger. A short tap is pressed and released in the same frame.
struct Pointer {
    std::int64_t id = 0;
    Vec2 position;
    Vec2 movement; // during this frame
    bool held = false;
    bool pressed = false;
    bool released = false;
};

class Input {
public:
    static constexpr std::string_view noDevice = "None";

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Fingers are reported as fractions of the screen; this turns them into pixels.
    void setScreenSize(PixelSize size) { screen = size; }
    // Of a picture that is scaled up to fill the screen, pointers and fingers tell the picture's pixels.
    void setLetterbox(std::optional<Letterbox> scaled) { letterbox = scaled; }
    // Begins a frame: takes everything that happened since the last one.
    void poll();
    // For the rest of this frame no key or pad control counts as pressed. What is held stays held.
    void spendPresses();
    bool quitRequested() const { return quitting; }
    // The graphics card was reset just before this frame.
    bool texturesWereLost() const { return graphicsReset; }

    bool isHeld(Key key) const { return (keys.held() & bitOf(key)) != 0; }
    bool wasPressed(Key key) const { return (keys.pressed & bitOf(key)) != 0; }
    // Pressed, or repeated by the system while it is held, as editing text needs.
    bool wasTyped(Key key) const { return wasPressed(key) || (repeatedKeys & bitOf(key)) != 0; }

    bool isHeld(const InputAction& action) const;
    // Went from released to held: a second binding pressed while the first is down is no new press.
    bool wasPressed(const InputAction& action) const;

    // Text arrives only while entry is on, which also brings up a phone's keyboard.
    void setTextEntry(bool on);
    // UTF-8 typed during this frame.
    const std::string& typedText() const { return text; }

    const Pointer& mouse() const { return mousePointer; }
    // False until it first moves, and while it is outside the window.
    bool mouseIsInside() const { return mouseInside; }
    // Notches turned during this frame; away from the player is positive.
    float wheel() const { return wheelTurn; }
    // In the order they came down. A lifted finger stays for the frame in which it is released.
    const std::vector<Pointer>& fingers() const { return touches; }

    // The pad attached or used last; null after a key press.
    Pad* activePad() const { return active; }
    // That pad's name, or noDevice.
    std::string_view activeDeviceName() const { return active ? active->name() : noDevice; }
    // Raised with the pad's name, during poll, once it is gone.
    Signal<const std::string&> padDetached;

private:
    void beginFrame();
    void take(const SDL_Event& event);
    void takeKey(const SDL_Event& event);
    void takeMouseMove(const SDL_Event& event);
    void takeMouseButton(const SDL_Event& event);
    void takeFinger(const SDL_Event& event);
    Vec2 onPicture(Vec2 pixel) const { return letterbox ? letterbox->toPicture(pixel) : pixel; }
    void takePadControl(const SDL_Event& event);
    void attachPad(int deviceIndex);
    void detachPad(int instance);
    Pad* findPad(int instance) const;

    PixelSize screen{1280, 720};
    std::optional<Letterbox> letterbox;
    ButtonStates keys;
    ControlBits repeatedKeys = 0;
    std::string text;
    Pointer mousePointer;
    bool mouseInside = false;
    float wheelTurn = 0;
    std::vector<Pointer> touches;
    std::vector<std::unique_ptr<Pad>> pads;
    Handle<Pad> active;
    bool quitting = false;
    bool graphicsReset = false;
};
