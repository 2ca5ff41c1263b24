// What the player can ask for with a key or a pad.
#pragma once

enum class Action {
    Left,
    Right,
    Up,
    Down,
    Confirm,
    Cancel,
    LeftButton, // the left face button
    TopButton,  // the top face button
    RightTrigger,
    LeftTrigger,
    StartButton
};

inline constexpr int actionCount = 11;
