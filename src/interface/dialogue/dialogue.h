// The question dialogue: a title, a text and up to three buttons, above everything else. While it is open it takes all
// clicks and presses. Confirm is its right button, Cancel the left and LeftButton the centre one.
//
//     const Question question{.title = ..., .text = ..., .left = cancel, .right = accept};
//     if (co_await dialogue().ask(question) != Answer::Right) co_return;
#pragma once

#include "core/feature.h"
#include "engine/scene/signal.h"

#include <optional>

enum class Answer { None, Left, Right, Center };

// Finished texts, not keys. A button without a caption is left out; one that isn't allowed is shown disabled.
struct Question {
    std::string title;
    std::string text;
    std::string left;
    std::string right;
    std::string center;
    bool rightAllowed = true;
    bool centerAllowed = true;
};

// With "cancel" on the left and "accept" on the right.
Question acceptOrCancel(std::string title, std::string text);

class Dialogue : public Feature {
public:
    // Awaiting it gives the answer: None when the question was closed by code or replaced by another.
    class [[nodiscard]] Asking {
    public:
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Coroutine waiter) const { wait.operator co_await().await_suspend(waiter); }
        Answer await_resume() const { return answer->value_or(Answer::None); }

    private:
        friend class Dialogue;
        using Slot = std::shared_ptr<std::optional<Answer>>;

        explicit Asking(Slot slot);

        Slot answer;
        Routine wait;
    };

    // Each runs once, when its button is clicked. Opening empties them, so attach afterwards.
    Signal<> DialogueLeft;
    Signal<> DialogueRight;
    Signal<> DialogueCenter;

    // Opens with sound. The question must have a name: g++ 12 destroys a braced temporary in a co_await twice.
    Asking ask(const Question& question);
    Asking ask(Question&&) = delete;
    // A notice has no buttons and stays until `close`.
    void showNotice(std::string title, std::string text);
    void close(bool playsound);

    bool isOpen() const;

    void OpenDialogueTwo(const Question& question, std::string keyname = {}, bool sound = true);
    void OpenDialogueOne(std::string title, std::string text, std::string centertext, std::string keyname = {},
                         bool sound = true);
    void DialogueLeftClick() { click(Answer::Left); }
    void DialogueRightClick() { click(Answer::Right); }
    void DialogueCenterClick() { click(Answer::Center); }

private:
    void create() override;
    void update() override;
    Answer pressedAnswer() const;
    void click(Answer answer);
    void settle(Answer answer);

    Asking::Slot waiting;
    bool hasCenterButton = false;
    std::string DialogueKeyname;
};

inline Dialogue& dialogue() {
    return feature<Dialogue>();
}
