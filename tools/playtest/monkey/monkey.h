// A player without a plan. It presses, holds, clicks and touches at random, pulls the pad out and resizes the window,
// all through a Player and with a source of chance of its own, so that a seed repeats its play to the frame.
#pragma once

#include "engine/math/vec2.h"
#include "engine/platform/random.h"

#include <functional>
#include <map>
#include <vector>

class Player;
class Playtest;

class Monkey {
public:
    Monkey(Playtest& playtest, std::uint64_t seed);

    // For that many frames, not counting those of saving, quitting and continuing, in a mood drawn for the occasion.
    // Then it lets go of everything.
    void play(int frames);
    std::int64_t framesPlayed() const { return played; }

    // Told of every move, in words.
    std::function<void(const std::string&)> onMove = [](const std::string&) {};

private:
    using Move = void (Monkey::*)();

    void drawMood();
    void step(int frames);
    void letGo();
    bool oneIn(int cases) { return random.range(0, cases) == 0; }
    // Mostly a tap, now and then seconds.
    int holdingTime();
    void holdFor(int frames, const std::string& what, const std::function<void(bool)>& set);
    Vec2 anyPixel();
    Vec2 target();

    void pressKey();
    void pressPad();
    void walk();
    void point();
    void doubleClick();
    void drag();
    void touch();
    void turnWheel();
    void type();
    void plugOrPull();
    void resize();
    void idle();
    void quitAndContinue();

    Playtest& test;
    Player& player;
    Random random;
    std::int64_t played = 0;
    std::int64_t end = 0;

    // The mood: the moves it likes, each as often as it likes it, and its longest pause between two of them.
    std::vector<Move> moves;
    int longestPause = 0;
    // What to let go of, by the frame.
    std::multimap<std::int64_t, std::function<void()>> releases;
};
