// The page of one mini-game, and what all four show on theirs in the same way: the start panel with its countdown, the
// time left, and six things to pick from.
#pragma once

#include "engine/routines/routine.h"

#include <string>
#include <string_view>

class GamePage {
public:
    using Name = std::string_view;

    constexpr explicit GamePage(Name name) : page(name) {}

    Name name() const { return page; }
    void open(bool playsound) const;
    void hide() const;

    void setText(Name label, std::string text) const;
    void setSprite(Name image, Name sprite) const;
    void show(Name widget, bool shown) const;
    void enable(Name button, bool enabled) const;

    void showStartButton(bool shown) const;
    // Tells how to pick, for the device in use.
    void showPickHelp() const;
    // Three seconds, with their sound.
    Routine countDown() const;

    // The time left and the result take turns on one label.
    void showResult(std::string text) const;
    void showTime(float timeLeft) const;

    // A pick is a picture, and over it a button with the icon of its control.
    void setPickSprite(int pick, Name sprite) const;
    void showPickButton(int pick, bool shown) const;

private:
    Name page;
};

// What one frame takes off a mini-game's timer.
float timerStep();
