/*
 * Shows one question at a time and carries its answer back in three ways: to a waiting routine, to
 * the signal attached to the button, and as text in DialogueLastResult. Opening first settles
 * whatever question was open, then fills the page. A mouse click and a press found by update both
 * end in click, which hides the page, settles the answer and runs the attached signal. Closing by
 * code settles with None and runs no signal.
 */
#include "interface/dialogue/dialogue.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/input/controls.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "DialogueTwo";

std::string nameOf(Answer answer) {
    constexpr std::array names{"", "left", "right", "center"};
    // The names stand in the order of the enum, whose value is the index, so a new answer needs
    // its name at the same place. They also form widget names: Right gives "rightbutton" and
    // "righttext".
    return names[static_cast<int>(answer)];
}

void setUpButton(Answer answer, const std::string& caption, bool allowed) {
    const std::string button = nameOf(answer) + "button";
    pages().ChangeLabelText(page, nameOf(answer) + "text", caption);
    pages().ChangeButtonVisible(page, button, !caption.empty());
    // Without a caption the button is disabled as well as hidden, so isOffered is false and a key
    // press can't choose it.
    pages().ChangeButtonEnabled(page, button, allowed && !caption.empty());
}

bool isOffered(Answer answer) {
    return pages().ButtonIsEnabled(page, nameOf(answer) + "button");
}

// Holds its own share of the slot, which therefore outlives the dialogue's letting go of it in
// settle. The answer is noticed at the next end of frame.
Routine untilSettled(std::shared_ptr<std::optional<Answer>> answer) {
    while (!*answer) co_await endOfFrame();
}

} // namespace

Question acceptOrCancel(std::string title, std::string text) {
    return {std::move(title), std::move(text), texts().FindText("cancel"), texts().FindText("accept")};
}

// The slot has been moved into the member by the time the routine is made, so the routine must
// copy `answer`, not `slot`. This relies on `answer` being declared before `wait`.
Dialogue::Asking::Asking(Slot slot) : answer(std::move(slot)), wait(untilSettled(answer)) {}

void Dialogue::create() {
    onClick("DialogueLeftClick", [this] { DialogueLeftClick(); });
    onClick("DialogueRightClick", [this] { DialogueRightClick(); });
    onClick("DialogueCenterClick", [this] { DialogueCenterClick(); });
}

bool Dialogue::isOpen() const {
    return game().dialoguelargevisible;
}

Dialogue::Asking Dialogue::ask(const Question& question) {
    OpenDialogueTwo(question);
    // Made only after opening, which settles the previous question: a slot made earlier would at
    // once receive None.
    waiting = std::make_shared<std::optional<Answer>>();
    return Asking(waiting);
}

void Dialogue::showNotice(std::string title, std::string text) {
    OpenDialogueOne(std::move(title), std::move(text), "");
}

void Dialogue::OpenDialogueOne(std::string title, std::string text, std::string centertext, std::string keyname,
                               bool sound) {
    OpenDialogueTwo({.title = std::move(title), .text = std::move(text), .center = std::move(centertext)},
                    std::move(keyname), sound);
}

void Dialogue::OpenDialogueTwo(const Question& question, std::string keyname, bool sound) {
    // Whoever still waits for the previous question gets None. This also clears the open flag, so
    // it must come before the flag is set below.
    settle(Answer::None);
    spendPresses();
    DialogueLeft.clear();
    DialogueRight.clear();
    DialogueCenter.clear();
    DialogueKeyname = std::move(keyname);
    game().dialoguelargevisible = true;
    hasCenterButton = !question.center.empty();

    pages().ChangeLabelText(page, "title", question.title);
    pages().ChangeLabelText(page, "text", question.text);
    setUpButton(Answer::Left, question.left, true);
    setUpButton(Answer::Right, question.right, question.rightAllowed);
    setUpButton(Answer::Center, question.center, question.centerAllowed);
    // Only a question without captions, such as a notice, shows "busy".
    pages().ChangeWidgetEnable(page, "busy", question.left.empty() && question.right.empty() && !hasCenterButton);
    pages().SetMenuParentActive(page, true, true);
    if (sound) sounds().PlayUISound(Sound::PageOpen);
}

void Dialogue::close(bool playsound) {
    pages().HideMenuParent(page, true, playsound);
    settle(Answer::None);
}

// This runs before the dispatcher, so whatever lies beneath never sees the press that answers.
void Dialogue::update() {
    if (!isOpen()) return;
    const Answer answer = pressedAnswer();
    if (answer == Answer::None) return;
    spendPresses();
    click(answer);
}

// Not the press-once query: some questions are asked under the input lock, where that isn't armed again.
Answer Dialogue::pressedAnswer() const {
    const auto pressed = [](Action action) { return controls().wasPressed(action); };
    if (pressed(Action::Confirm) && isOffered(Answer::Right)) return Answer::Right;
    if (pressed(Action::LeftButton) && isOffered(Answer::Center)) return Answer::Center;
    // The start button backs out only of a question with a centre button. A press for a button
    // that isn't offered gives None, and the question stays open.
    const bool backsOut = pressed(Action::Cancel) || (hasCenterButton && pressed(Action::StartButton));
    return backsOut && isOffered(Answer::Left) ? Answer::Left : Answer::None;
}

void Dialogue::click(Answer answer) {
    Signal<>& attached = answer == Answer::Left    ? DialogueLeft
                         : answer == Answer::Right ? DialogueRight
                                                   : DialogueCenter;
    // Taken out before it runs, since the action may open another question, and opening clears all
    // three signals.
    Signal<> action = std::exchange(attached, {});
    // A centre click leaves the left and right signals attached; the next opening empties them.
    if (answer != Answer::Center) {
        DialogueLeft.clear();
        DialogueRight.clear();
    }
    pages().HideMenuParent(page, true, true);
    // Settled before the action runs. The other way round, a question opened by the action would
    // be marked closed and answered with this one's answer.
    settle(answer);
    action();
}

void Dialogue::settle(Answer answer) {
    game().DialogueLastResult = nameOf(answer);
    game().dialoguelargevisible = false;
    // The slot is let go as it is filled, so settling again can't change an answer already given.
    if (waiting) *std::exchange(waiting, nullptr) = answer;
}
