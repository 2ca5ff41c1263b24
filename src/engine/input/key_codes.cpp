#include "engine/input/key_codes.h"

#include <SDL_keycode.h>

#include <iterator>

namespace {

// In the order of Key, from Left on.
constexpr SDL_Keycode namedKeys[] = {SDLK_LEFT,      SDLK_RIGHT,  SDLK_UP,   SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE,
                                     SDLK_BACKSPACE, SDLK_DELETE, SDLK_HOME, SDLK_END,  SDLK_SPACE,  SDLK_TAB};
constexpr SDL_Keycode lastAsciiCode = 127;

Key after(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

int stepsFrom(Key first, Key key) {
    return static_cast<int>(key) - static_cast<int>(first);
}

} // namespace

std::optional<Key> keyOf(int keyCode, int scanCode) {
    if (keyCode >= SDLK_a && keyCode <= SDLK_z) return after(Key::A, keyCode - SDLK_a);
    if (keyCode >= SDLK_F1 && keyCode <= SDLK_F12) return after(Key::F1, keyCode - SDLK_F1);
    if (keyCode == SDLK_KP_ENTER) return Key::Return;
    for (int i = 0; i < std::ssize(namedKeys); ++i)
        if (namedKeys[i] == keyCode) return after(Key::Left, i);
    // A keyboard with another alphabet has no key that says Z, so there the letters go by position.
    if (keyCode > lastAsciiCode && scanCode >= SDL_SCANCODE_A && scanCode <= SDL_SCANCODE_Z)
        return after(Key::A, scanCode - SDL_SCANCODE_A);
    return std::nullopt;
}

int keyCodeOf(Key key) {
    if (key <= Key::Z) return SDLK_a + stepsFrom(Key::A, key);
    if (key <= Key::F12) return SDLK_F1 + stepsFrom(Key::F1, key);
    return namedKeys[stepsFrom(Key::Left, key)];
}
