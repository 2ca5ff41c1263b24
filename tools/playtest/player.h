// The hands on the game. Commands and the bot act only through these, and these only through the system's input
// events, so whatever they do a person could do. The pointing device is a finger on phones, else the mouse.
#pragma once

#include "engine/input/virtual_input.h"
#include "interface/input/action.h"

#include <map>
#include <optional>
#include <set>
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
    // One key or pad control, whatever it is bound to. Steps nothing.
    void hold(Key key, bool down);
    void hold(PadControl control, bool down);
    // Lets go of everything that is held. Steps nothing.
    void releaseAll();

    // Moves, presses and releases, a frame each.
    void click(Vec2 pixel);
    // Fails when the child isn't shown.
    void click(const std::string& page, const std::string& child);
    // Puts a finger down or moves it. Steps nothing.
    void touch(int finger, Vec2 pixel);
    void lift(int finger);
    // Moves the mouse there with its button held or not. Steps nothing.
    void holdMouse(Vec2 pixel, bool down);
    void turnWheel(float notches) { sendMouseWheel(notches); }
    void type(std::string_view text) { sendText(text); }
    // Drags the window's corner, or turns the phone.
    void resize(PixelSize size);

    void attachPad(PadMake make);
    void detachPad();
    // Fails when none is attached.
    VirtualPad& pad();

private:
    Playtest& test;
    std::optional<VirtualPad> attached;
    std::map<Action, std::variant<Key, PadControl>> heldActions;
    std::set<Key> heldKeys;
    std::set<PadControl> heldPadControls;
    std::optional<Vec2> mouseHeldAt;
    std::map<int, Vec2> fingers;
};
