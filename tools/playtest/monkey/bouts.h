// Lets the monkey loose at one point of the game after another, and after each bout proves that the game is still
// whole: the bot finishes a delivery, all is at rest, the saves load and the log shows nothing missing.
//
// The moves of the latest bout are kept in the data folder as monkey.txt, and a failure leaves monkey.png beside it.
#pragma once

#include "playtest/monkey/monkey.h"

#include <fstream>

class Bot;
struct Start;

class Bouts {
public:
    Bouts(Playtest& playtest, std::uint64_t seed);

    // False, and nothing is proved, when this game can't get to that start.
    bool playFrom(const Start& start, int frames);
    // Bouts of all lengths from starts drawn at random, until the monkey has played that many frames.
    void playFromAnywhere(int frames);

    std::int64_t monkeyFrames() const { return monkey.framesPlayed(); }
    int count() const { return finished; }

private:
    void note(const std::string& line);
    void letLoose(Bot& bot, int frames);
    void proveWhole(Bot& bot);
    void takePicture();

    Playtest& test;
    Random random;
    Monkey monkey;
    std::ofstream trail;
    int finished = 0;
};
