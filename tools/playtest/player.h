// The hands on the game. Commands and the bot act only through these, and these only through the system's input
// events, so whatever they do a person could do. The pointing device is a finger on phones, else the mouse.
#pragma once

#include "engine/input/virtual_input.h"
#include "interface/input/action.h"

#include <map>
#include <optional>
#include <variant>

class Playtest;

class Player {
public:
    explicit Player(Playtest& playtest) : test(playtest) {}

    // Whether the bot plays by touch. Otherwise actions go by the pad when one is attached, else by keys.
    bool usesTouch() const;
    bool hasPad() const { return attached.has_value(); }

    // Takes effect in the next frame and lasts until it is changed. Steps nothing.
    void hold(Action action, bool down = true);
    // Down for a frame, then up for a frame.
    void press(Action action);
    // Lets go of every action and finger that is held. Steps nothing.
    void releaseAll();

    // Moves, presses and releases, a frame each.
    void click(Vec2 pixel);
    // Fails when the child isn't shown.
    void click(const std::string& page, const std::string& child);
    // Puts a finger down or moves it. Steps nothing.
    void touch(int finger, Vec2 pixel);
    void lift(int finger);

    void attachPad(PadMake make);
    void detachPad();
    // Fails when none is attached.
    VirtualPad& pad();

private:
    Playtest& test;
    std::optional<VirtualPad> attached;
    std::map<Action, std::variant<Key, PadControl>> heldActions;
    std::map<int, Vec2> fingers;
};
