/*
 * Counts steps from a fixed origin and not from the last call, so late wake-ups don't add up to a
 * drift.
 */
#include "engine/platform/frame_pacer.h"

#include "engine/scene/game_time.h"

#include <algorithm>
#include <thread>

using Steps = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

int FramePacer::takeSteps(Clock::time_point now) {
    // The first step is due at the origin itself, hence the one added.
    const std::int64_t due = std::chrono::floor<Steps>(now - origin).count() + 1;
    const std::int64_t owed = due - stepsTaken;
    // All that is due counts as taken, even beyond the cap: of 8 owed, 5 are returned and 3
    // dropped.
    stepsTaken = due;
    return static_cast<int>(std::min<std::int64_t>(owed, mostStepsAtOnce));
}

FramePacer::Clock::time_point FramePacer::nextDue() const {
    return origin + std::chrono::ceil<Clock::duration>(Steps(stepsTaken));
}

bool FramePacer::waitForStep() {
    while (stepsInHand == 0) {
        std::this_thread::sleep_until(nextDue());
        stepsInHand = takeSteps(Clock::now());
    }
    return --stepsInHand == 0;
}
