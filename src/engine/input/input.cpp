/*
 * Turns SDL's event queue into the state of one frame: what is held, what was pressed, text, wheel
 * and pointers. poll first clears what belonged to the last frame, then hands each event to take,
 * which sends it to the handler for its kind. Pads come and go through the same queue, and active
 * follows the device used last. Positions are converted as events are taken, so the screen size
 * and letterbox must be set before poll.
 */
#include "engine/input/input.h"

#include "engine/input/key_codes.h"

#include <SDL.h>

#include <algorithm>

namespace {

// On a dense display the system measures the window in larger units than pixels.
Vec2 toPixels(Uint32 windowId, int x, int y) {
    const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    // Without a window to ask, units are taken as pixels. Otherwise a window 1280 units and 2560
    // pixels wide turns x = 100 into 200.
    SDL_Window* window = windowId == 0 ? nullptr : SDL_GetWindowFromID(windowId);
    if (!window) return point;
    PixelSize units;
    PixelSize pixels;
    SDL_GetWindowSize(window, &units.width, &units.height);
    SDL_GetWindowSizeInPixels(window, &pixels.width, &pixels.height);
    return point * (static_cast<float>(pixels.width) / static_cast<float>(units.width));
}

void beginPointerFrame(Pointer& pointer) {
    pointer.movement = {};
    pointer.pressed = pointer.released = false;
}

void movePointer(Pointer& pointer, Vec2 position) {
    // Adds up over the events of a frame: from 10 to 14 to 20 gives 10.
    pointer.movement += position - pointer.position;
    pointer.position = position;
}

void pressPointer(Pointer& pointer, bool down) {
    // Compares with held before changing it, so a repeated press is no new one. Down and up in one
    // frame leave both flags set and held false.
    pointer.pressed |= down && !pointer.held;
    pointer.released |= !down && pointer.held;
    pointer.held = down;
}

// Without a display nobody is playing, and a pad that lies on the desk must not reach into a test.
bool acceptsRealPads() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy";
}

} // namespace

Input::Input() {
    // Makes SDL report face buttons by position. The next hint keeps it from also reporting a
    // finger as a mouse, which would count one tap twice.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // Should this fail, the game is played without pads.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    setTextEntry(false);
}

Input::~Input() {
    // Pads are built on controllers of the subsystem that ends below, so they go first.
    pads.clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Input::poll() {
    beginFrame();
    // SDL_PeepEvents only takes from the queue, so the system is asked for news just once a frame.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) take(event);
}

void Input::spendPresses() {
    keys.pressed = repeatedKeys = 0;
    text.clear();
    for (const auto& pad : pads) pad->buttons.pressed = 0;
}

bool Input::isHeld(const InputAction& action) const {
    ControlBits held = keys.held() & action.keys;
    for (const auto& pad : pads) held |= pad->buttons.held() & action.padControls;
    return held != 0;
}

bool Input::wasPressed(const InputAction& action) const {
    ControlBits pressed = keys.pressed & action.keys;
    ControlBits kept = keys.kept & action.keys;
    for (const auto& pad : pads) {
        pressed |= pad->buttons.pressed & action.padControls;
        kept |= pad->buttons.kept & action.padControls;
    }
    // With Space held, pressing Return for an action bound to both gives false. If Space goes up
    // in that same frame, set clears it from kept and the answer is true.
    return pressed != 0 && kept == 0;
}

void Input::setTextEntry(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Input::beginFrame() {
    keys.beginFrame();
    repeatedKeys = 0;
    text.clear();
    wheelTurn = 0;
    graphicsReset = false;
    beginPointerFrame(mousePointer);
    // A finger lifted last frame has been reported as released for that whole frame and goes now.
    std::erase_if(touches, [](const Pointer& finger) { return !finger.held; });
    for (Pointer& finger : touches) beginPointerFrame(finger);
    for (const auto& pad : pads) pad->buttons.beginFrame();
}

void Input::take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quitting = true; break;
    case SDL_RENDER_DEVICE_RESET: graphicsReset = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: takeKey(event); break;
    case SDL_TEXTINPUT: text += event.text.text; break;
    case SDL_MOUSEMOTION: takeMouseMove(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: takeMouseButton(event); break;
    case SDL_MOUSEWHEEL: wheelTurn += event.wheel.preciseY; break;
    case SDL_WINDOWEVENT: mouseInside &= event.window.event != SDL_WINDOWEVENT_LEAVE; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: takeFinger(event); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: takePadControl(event); break;
    case SDL_CONTROLLERDEVICEADDED: attachPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: detachPad(event.cdevice.which); break;
    default: break;
    }
}

void Input::takeKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Done before the lookup, so a key that keyOf does not know also turns away from the pad.
    if (down) active = nullptr;
    const std::optional<Key> key = keyOf(event.key.keysym.sym, event.key.keysym.scancode);
    if (!key) return;
    if (event.key.repeat)
        repeatedKeys |= bitOf(*key);
    else
        keys.set(bitOf(*key), down);
}

void Input::takeMouseMove(const SDL_Event& event) {
    movePointer(mousePointer, onPicture(toPixels(event.motion.windowID, event.motion.x, event.motion.y)));
    mouseInside = true;
}

void Input::takeMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    movePointer(mousePointer, onPicture(toPixels(event.button.windowID, event.button.x, event.button.y)));
    pressPointer(mousePointer, event.type == SDL_MOUSEBUTTONDOWN);
    // A press counts as inside even if the mouse has not moved yet; a release changes nothing.
    mouseInside |= mousePointer.held;
}

void Input::takeFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    // Fractions are of the whole screen, so under a letterbox they are scaled by its full size and
    // then mapped to the picture.
    const PixelSize whole = letterbox ? letterbox->screen : screen;
    const Vec2 position =
        onPicture({touch.x * static_cast<float>(whole.width), touch.y * static_cast<float>(whole.height)});
    // Only held fingers match, so a reused id does not revive one lifted earlier in this frame.
    auto finger = std::find_if(touches.begin(), touches.end(),
                               [&](const Pointer& known) { return known.id == touch.fingerId && known.held; });
    if (finger == touches.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // Starts at its own position, so movePointer below adds no movement. Inserting at the end
        // keeps the order of arrival.
        finger = touches.insert(finger, {.id = touch.fingerId, .position = position});
    }
    movePointer(*finger, position);
    pressPointer(*finger, event.type != SDL_FINGERUP);
}

void Input::takePadControl(const SDL_Event& event) {
    const bool isAxis = event.type == SDL_CONTROLLERAXISMOTION;
    Pad* pad = findPad(isAxis ? event.caxis.which : event.cbutton.which);
    if (!pad) return;
    const bool used = isAxis ? pad->takeAxis(event.caxis.axis, event.caxis.value)
                             : pad->takeButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
    if (used) active = pad;
}

void Input::attachPad(int deviceIndex) {
    if (!acceptsRealPads() && !SDL_JoystickIsVirtual(deviceIndex)) return;
    // SDL tells a device index when a pad arrives but an instance id when it leaves, hence the
    // translation. A pad that is already open is not opened twice.
    if (findPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    if (SDL_GameController* opened = SDL_GameControllerOpen(deviceIndex))
        active = pads.emplace_back(std::make_unique<Pad>(opened)).get();
}

void Input::detachPad(int instance) {
    const Pad* gone = findPad(instance);
    if (!gone) return;
    // Copied because the pad is destroyed before the signal is raised.
    const std::string name = gone->name();
    std::erase_if(pads, [&](const auto& pad) { return pad.get() == gone; });
    padDetached(name);
}

Pad* Input::findPad(int instance) const {
    for (const auto& pad : pads)
        if (pad->instance == instance) return pad.get();
    return nullptr;
}
