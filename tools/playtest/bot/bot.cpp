/*
 * Plays the game through simulated input, by touch or by buttons, as the player would. Waiting and
 * repeated actions all run through keepAt, which limits them by game frames and fails with the
 * game's state when time is up. playUntil can cut any of this short by throwing from the hook that
 * runs after a frame.
 */
#include "playtest/bot/bot.h"

#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "interface/dialogue/text_box.h"
#include "interface/focus/focus_group.h"
#include "playtest/failure.h"
#include "playtest/screen.h"

#include <fmt/core.h>

namespace {

constexpr int longestScene = 20000;

// Thrown through the bot's own code to stop it wherever it is.
struct GoalReached {};

const char* dialogueButton(Action action) {
    return action == Action::Confirm ? "rightbutton" : action == Action::Cancel ? "leftbutton" : "centerbutton";
}

} // namespace

std::int64_t Bot::frame() const {
    return engine().scene().time().frame;
}

void Bot::waitFor(std::string_view what, const Condition& done, int mostFrames) {
    keepAt(
        what, done, [] {}, mostFrames);
}

// The condition is tested first, so one that already holds costs no frame and no action. Started
// at frame 100 with 60 frames to go, it gives up once frame 160 is reached.
void Bot::keepAt(std::string_view what, const Condition& done, const std::function<void()>& act, int mostFrames) {
    const std::int64_t deadline = frame() + mostFrames;
    while (!done()) {
        const std::int64_t before = frame();
        if (before >= deadline) fail(fmt::format("made no progress towards {} in {} frames", what, mostFrames));
        act();
        // An action may or may not let frames pass. If it didn't, one is stepped here, or the
        // deadline would never come.
        if (frame() == before) step();
    }
}

void Bot::fail(const std::string& problem) const {
    throw Failure(fmt::format("the bot {} (frame {}, state {}, area \"{}\"{})", problem, frame(),
                              nameOf(values.GameState), game().area.name, values.IgnoreInput ? ", input locked" : ""));
}

void Bot::tap(const std::string& page, const std::string& button) {
    waitFor("the button " + page + '/' + button, [&] { return canClick(page, button); });
    player().click(page, button);
}

void Bot::use(Action action, const std::string& page, const std::string& button) {
    usesTouch() ? tap(page, button) : player().press(action);
}

void Bot::choose(std::string_view group, std::string_view option, Action towards) {
    const ControllerSelectParent& options = focus(group);
    const ControlSelectSub* wanted = options.option(option);
    const std::string what = fmt::format("the option {} of {}", option, group);
    if (!wanted) fail("cannot find " + what);
    // With buttons the selection has to be moved to the option first; touch goes straight to
    // tapping it. Pressing `towards` must eventually reach the option, or the wait runs out.
    if (!usesTouch()) {
        waitFor(what, [&] { return options.isactive && !values.IgnoreInput; });
        keepAt(
            what, [&] { return options.SelectedOption == option; }, [&] { player().press(towards); });
    }
    use(Action::Confirm, pageOf(wanted->object()), wanted->object().name());
}

void Bot::answer(Action button) {
    waitFor("a question", [] { return game().dialoguelargevisible; });
    use(button, "DialogueTwo", dialogueButton(button));
}

void Bot::readOn() {
    // Does nothing while the text can't be advanced yet, so it can be called over and over by
    // keepAt.
    if (textBox().textboxpressnext && !values.IgnoreInput) use(Action::Confirm, "TextBoxParent", "nexttextbut");
}

void Bot::sitThroughScenes() {
    const auto mayAct = [] { return !game().StoryMode && !game().TextDialogueOpen && !values.IgnoreInput; };
    keepAt(
        "the end of the scene", mayAct, [this] { readOn(); }, longestScene);
}

bool Bot::playUntil(const Condition& goal, const std::function<void()>& play) {
    // Removes the hook however this function is left, even by a Failure. The hook refers to `goal`
    // and must not outlast the call.
    struct Watch {
        Playtest& test;
        ~Watch() { test.afterFrame = nullptr; }
    } const watch{test};
    test.afterFrame = [&] {
        if (goal()) throw GoalReached{};
    };
    try {
        // Run once by hand, so a goal that is already met returns true without playing.
        test.afterFrame();
        play();
        // The play came to its own end without the goal being met.
        return false;
    } catch (const GoalReached&) {
        // The exception may have cut a press in half, so nothing may stay held down for whatever
        // runs next.
        player().releaseAll();
        return true;
    }
}
