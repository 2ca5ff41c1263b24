/*
 * Opens questions, notices, text boxes, fades and pointers in a running game and checks that input
 * reaches just what is on offer. Questions are asked from a routine that waits for the answer and
 * notes it in the fixture's list, so a test asks, plays keys or clicks, and then reads the list.
 * Most tests also look at GameState or the input lock to see that nothing behind the dialogue
 * reacted.
 */
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "interface/dialogue/dialogue.h"
#include "interface/dialogue/text_box.h"
#include "interface/effects/fades.h"
#include "interface/effects/pointers.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The question is taken by value, so the routine keeps its own copy while it waits. The list is
// only pointed to and must outlive the routine.
Routine askAndNote(Question question, std::vector<Answer>* answers) {
    const Answer answer = co_await dialogue().ask(question);
    answers->push_back(answer);
}

class Talk : public GameTest {
protected:
    void SetUp() override { begin(); }
    void ask() { game().startRoutine(askAndNote(question, &answers)); }

    Question question{.title = "Soup?", .text = "It is hot.", .left = "No", .right = "Yes"};
    std::vector<Answer> answers;
};

} // namespace

TEST_F(Talk, OnlyTheLatestAskerGetsTheAnswer) {
    ask();
    ask();
    press(Action::Confirm);
    // The second question ends the first with None at once, so that entry comes before the answer
    // from the key.
    EXPECT_THAT(answers, ElementsAre(Answer::None, Answer::Right));
}

TEST_F(Talk, ThePressThatAsksDoesNotAnswerEvenUnderTheInputLock) {
    values.IgnoreInput = true;
    // The key is already down when the question opens and is let go 6 frames later; neither may
    // count as an answer.
    play("key Z down\nframes 1");
    ask();
    play("frames 5\nkey Z up\nframes 1");
    EXPECT_THAT(answers, IsEmpty());
    press(Action::Confirm);
    EXPECT_THAT(answers, ElementsAre(Answer::Right));
}

TEST_F(Talk, NeitherKeysNorClicksGetPastWhatIsNotOffered) {
    question.center = "Later";
    question.rightAllowed = false;
    ask();
    // Tries the refused answer by key and by click, then a button on the page behind.
    play("key Z\nclick DialogueTwo rightbutton\nclick SM1 opendeliver");
    EXPECT_EQ(values.GameState, gamestate::maingame);
    press(Action::LeftButton);
    EXPECT_THAT(answers, ElementsAre(Answer::Center));
    EXPECT_EQ(values.GameState, gamestate::maingame) << "the same key opens the orders";

    dialogue().showNotice("Wait", "Stirring.");
    play("key Z\nkey X\nkey Escape");
    EXPECT_TRUE(dialogue().isOpen());
}

TEST_F(Talk, APageCannotBeTurnedDuringItsReadingDelay) {
    int closings = 0;
    textBox().TextBoxCloseAction.connect([&] { ++closings; });
    for (const char* turn : {"key Z", "click 640 640"}) {
        // The first turn falls into the delay and is lost rather than remembered: 70 frames later
        // the box is still open. The same turn then closes it.
        textBox().ShowTextBox("tip0");
        play(std::string(turn) + "\nframes 70");
        EXPECT_TRUE(textBox().isOpen()) << turn;
        play(std::string(turn) + "\nframes 2");
        EXPECT_FALSE(textBox().isOpen()) << turn;
    }
    // Two boxes were closed but the listener, connected once before the loop, heard one: it is
    // dropped after the next closing.
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(values.IgnoreInput);
}

TEST_F(Talk, EverySpokenLineFitsTheTextBox) {
    play("resize 640x360");
    const auto& labels = pages().find("TextBoxParent")->labels();
    for (const textholder& entry : texts().entries()) {
        // Entries with neither a charport nor tags are passed over; having one of them is enough
        // to be measured.
        if (entry.charport.empty() && entry.tags.empty()) continue;
        textBox().ShowTextBox(entry.iname);
        EXPECT_TRUE(ui().textFits(*labels.at("text")) && ui().textFits(*labels.at("texttitle"))) << entry.iname;
    }
}

TEST_F(Talk, TheFadeTakesItsTimeAndAllClicks) {
    game().startRoutine(fades().FadetoBlack());
    play("click SM1 opendeliver\nframes 90");
    // Still active here and over 8 frames later, so a fade that is clearly too short or too long
    // fails.
    EXPECT_TRUE(game().fadetoblackactive);
    EXPECT_EQ(values.GameState, gamestate::maingame);
    step(8);
    EXPECT_FALSE(game().fadetoblackactive);
}

TEST_F(Talk, APointerTurnedOffAndOnBobsNoFaster) {
    pointerbob& pointer = *pointers().TutorialPointer;
    const auto placeAfterRestarts = [&](int restarts) {
        // A bob left running by TurnOff would add to the next one, and three restarts would carry
        // the pointer further in 7 frames than one. TurnOff and TurnOn must also undo the earlier
        // movement, as the second measurement starts where the first ended.
        for (int i = 0; i < restarts; ++i) {
            pointer.TurnOff();
            pointer.TurnOn();
        }
        step(7);
        return pointer.object().localPosition();
    };
    const Vec2 once = placeAfterRestarts(1);
    EXPECT_EQ(placeAfterRestarts(3), once);
}
