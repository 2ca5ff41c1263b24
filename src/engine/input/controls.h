// The keys and pad controls that can be asked about, and the actions that bundle several of them under one meaning.
#pragma once

#include <cstdint>
#include <initializer_list>

// Letters go by what is printed on the key. The keypad's Enter counts as Return.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Return, Escape, Backspace, Delete, Home, End, Space, Tab
};

// Face buttons go by position, whatever is printed on them. Triggers and the left stick count as buttons here.
enum class PadControl : std::uint8_t {
    FaceBottom, FaceRight, FaceLeft, FaceTop, Start, LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    DPadLeft, DPadRight, DPadUp, DPadDown, StickLeft, StickRight, StickUp, StickDown
};
// clang-format on

// One bit for each key or pad control.
using ControlBits = std::uint64_t;

template <class Control>
constexpr ControlBits bitOf(Control control) {
    return ControlBits{1} << static_cast<int>(control);
}

struct InputAction {
    ControlBits keys = 0;
    ControlBits padControls = 0;

    constexpr InputAction() = default;
    constexpr InputAction(std::initializer_list<Key> boundKeys, std::initializer_list<PadControl> boundControls) {
        for (const Key key : boundKeys) keys |= bitOf(key);
        for (const PadControl control : boundControls) padControls |= bitOf(control);
    }
};

// What a set of buttons did during one frame.
struct ButtonStates {
    ControlBits down = 0;    // at the end of the frame
    ControlBits pressed = 0; // went down at some moment of it
    ControlBits kept = 0;    // were down all through it

    void beginFrame() {
        pressed = 0;
        kept = down;
    }

    void set(ControlBits bits, bool isDown) {
        if (isDown) {
            pressed |= bits & ~down;
            down |= bits;
        } else {
            down &= ~bits;
            kept &= ~bits;
        }
    }

    // A tap that was over before the frame ended is held for that one frame.
    ControlBits held() const { return down | pressed; }
};
