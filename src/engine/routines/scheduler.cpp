/*
 * Runs each started routine as a task, at once up to its first wait, and then from the pass that
 * matches that wait. A task keeps a stack of coroutine handles, of which only the innermost is
 * resumed. Ended tasks stay listed until a pass finishes or clear is called, so indexes stay valid
 * while routines start or stop others.
 */
#include "engine/routines/scheduler.h"

#include <optional>
#include <string>

using For = Routine::Wait::For;

namespace {
// 0.1F is a hair more than six frames; it must not become seven.
constexpr double roundingSlack = 1e-3;
} // namespace

struct Scheduler::Task {
    const Component* owner;
    std::string name;
    std::optional<Routine> routine;
    std::vector<Routine::Coroutine> awaited; // the routine, then each one that the one before it waits for

    For waitsFor = For::EndOfFrame;
    double due = 0;
    std::int64_t lastFrame = 0;
    std::int64_t lastPass = 0;
    bool stepping = false;
    bool ended = false;
};

Scheduler::Scheduler(const GameTime& clock) : time(clock) {}

Scheduler::~Scheduler() = default;

void Scheduler::start(const Component& owner, Routine routine, std::string_view name) {
    const Routine::Coroutine body = routine.coroutine;
    tasks.push_back(std::make_unique<Task>(&owner, std::string(name), std::move(routine), std::vector{body}));
    // The task is held by pointer, so this reference stays good when the routine starts others and
    // the list grows.
    step(*tasks.back());
}

void Scheduler::stop(const Component& owner, std::string_view name) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->owner == &owner && tasks[i]->name == name) end(*tasks[i]);
}

void Scheduler::stopAll(const Component& owner) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->owner == &owner) end(*tasks[i]);
}

bool Scheduler::isRunning(const Component& owner, std::string_view name) const {
    for (const auto& task : tasks)
        if (task->owner == &owner && task->name == name && !task->ended) return true;
    return false;
}

void Scheduler::clear() {
    // The size is read afresh each time, so tasks started while a frame is destroyed are ended
    // too.
    for (std::size_t i = 0; i < tasks.size(); ++i) end(*tasks[i]);
    tasks.clear();
}

void Scheduler::resumeTimed(const Component* const& only) {
    resume(For::Seconds, only);
}

void Scheduler::resumeAtEndOfFrame(const Component* const& only) {
    resume(For::EndOfFrame, only);
}

// `only` is a reference, so a change to the caller's pointer during the pass counts for the tasks
// that follow.
void Scheduler::resume(For what, const Component* const& only) {
    ++pass;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        // A task started or stepped in this pass carries its number and isn't resumed twice.
        if (task.ended || task.waitsFor != what || task.lastPass == pass || (only && task.owner != only)) continue;
        if (what == For::Seconds && (task.lastFrame == time.frame || time.scaledFrames < task.due)) continue;
        step(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
    ++pass;
}

void Scheduler::step(Task& task) {
    task.stepping = true;
    while (!task.awaited.empty()) {
        const Routine::Coroutine current = task.awaited.back();
        current.resume();
        if (current.done()) {
            // Popped before the waiting coroutine resumes, since that one owns the finished frame
            // and may destroy it.
            task.awaited.pop_back();
            if (task.ended) break;
            continue;
        }
        const Routine::Wait& wait = current.promise().wait;
        if (wait.what != For::Routine) {
            task.waitsFor = wait.what;
            task.due = time.scaledFrames + wait.seconds * framesPerSecond - roundingSlack;
            break;
        }
        task.awaited.push_back(wait.routine);
    }
    task.lastFrame = time.frame;
    task.lastPass = pass;
    task.stepping = false;
    if (task.ended || task.awaited.empty()) end(task);
}

void Scheduler::end(Task& task) {
    task.ended = true;
    // A coroutine that stops its own task is still running, so its frame can't be destroyed yet;
    // step calls end again once it has suspended.
    if (!task.stepping) task.routine.reset();
}
