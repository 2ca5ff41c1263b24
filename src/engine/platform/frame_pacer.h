// Keeps the game at sixty steps a second of real time, whatever the display's rate and however long drawing takes.
// After a stall it catches up a few steps and forgets the rest.
#pragma once

#include <chrono>
#include <cstdint>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int mostStepsAtOnce = 5;

    explicit FramePacer(Clock::time_point now = Clock::now()) : origin(now) {}

    // How many steps have fallen due by now. They count as taken.
    int takeSteps(Clock::time_point now);
    Clock::time_point nextDue() const;
    // Sleeps until a step is due. False when that step is one of several that catch up, and not the last of them.
    bool waitForStep();

private:
    Clock::time_point origin;
    std::int64_t stepsTaken = 0;
    int stepsInHand = 0;
};
