// A player that plays by itself. It may read anything in the game and writes nothing: all it does goes through a
// Player. Its code blocks and reads top to bottom, stepping frames as it waits. Each part of the game has a file of
// plain functions of a Bot in this folder.
#pragma once

#include "playtest/playtest.h"

#include <string_view>

class Bot {
public:
    using Condition = std::function<bool()>;

    static constexpr int usualPatience = 3600;

    explicit Bot(Playtest& playtest) : test(playtest) {}
    // However its work ends, it lets go of all input.
    ~Bot() { player().releaseAll(); }

    Player& player() { return test.player(); }
    bool usesTouch() { return player().usesTouch(); }
    void step(int frames = 1) { test.step(frames); }

    // Every wait is for something named, such as "the title options", and fails when that many frames bring no result.
    void waitFor(std::string_view what, const Condition& done, int mostFrames = usualPatience);
    // Does `act` over and over until then; a frame is stepped whenever `act` steps none.
    void keepAt(std::string_view what, const Condition& done, const std::function<void()>& act,
                int mostFrames = usualPatience);
    // Says what went wrong and where the game stands.
    [[noreturn]] void fail(const std::string& problem) const;

    // Presses the action or, by touch, taps the button as soon as it can be reached.
    void use(Action action, const std::string& page, const std::string& button);
    // Moves the focus down to that option and confirms it or, by touch, taps the option's button.
    void choose(std::string_view group, std::string_view option, Action towards = Action::Down);
    // Waits for the question dialogue and gives it that button: Confirm is the right one, Cancel the left, LeftButton
    // the centre one.
    void answer(Action button = Action::Confirm);
    // Turns the text box's page, if one is waiting.
    void readOn();
    // Reads on through story scenes and text boxes until the player may act.
    void sitThroughScenes();

    std::int64_t frame() const;

    // Runs `play`, but stops in the first frame in which the goal holds. False when `play` came to its end first.
    bool playUntil(const Condition& goal, const std::function<void()>& play);

private:
    void tap(const std::string& page, const std::string& button);

    Playtest& test;
};
