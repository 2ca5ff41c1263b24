// Runs a scene's routines. Each belongs to a component and ends when it finishes, is stopped or its owner is destroyed.
// Routines that are due at the same moment resume in the order in which they were started.
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/game_time.h"

#include <memory>
#include <string_view>
#include <vector>

class Component;

class Scheduler {
public:
    explicit Scheduler(const GameTime& clock);
    ~Scheduler();

    // Runs the routine's first step before it returns.
    void start(const Component& owner, Routine routine, std::string_view name);
    // A routine that is stopped while it runs finishes its step first.
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool isRunning(const Component& owner, std::string_view name) const;
    void clear();

    // With `only` set, the routines of every other owner stand still.
    void resumeTimed(const Component* const& only);
    void resumeAtEndOfFrame(const Component* const& only);

private:
    struct Task;

    void step(Task& task);
    void resume(Routine::Wait::For what, const Component* const& only);
    static void end(Task& task);

    const GameTime& time;
    std::vector<std::unique_ptr<Task>> tasks;
    std::int64_t pass = 0;
};
