/*
 * Holds the arithmetic of the customer's judgement, without any state of its own.
 * ReactionScores::with fixes the size of each gain and loss, and the change methods then turn a
 * reaction or a heat grade into a signed rating change.
 */
#include "delivery/door/service_rules.h"

#include "core/save/miscinfo.h"
#include "engine/platform/random.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr float goodScore = 0.015F;
constexpr float mediumScore = 0.005F;
constexpr float badScore = 0.0125F;
constexpr float happyPillFactor = 1.05F;
constexpr int heatPerGrade = 25;
constexpr int hottestGrade = 3;
constexpr float penaltyPerHouse = 0.01F;

} // namespace

// A carstyle of 0.1 with the happy pill gives 1.1 * 1.05 = 1.155, so a good reaction earns about
// 0.0173; a bad one still costs 0.0125.
ReactionScores ReactionScores::with(float carstyle, pillactive pill) {
    const float multiplier = (carstyle + 1) * (pill == pillactive::happy ? happyPillFactor : 1);
    return {multiplier, goodScore * multiplier, mediumScore * multiplier, badScore};
}

float ReactionScores::change(Reaction reaction) const {
    return reaction == Reaction::Good     ? goodreactionscore
           : reaction == Reaction::Medium ? mediumreactionscore
                                          : -badreactionscore;
}

// Takes a grade from 0 to 3, the range heatGrade returns; at() throws for anything else.
float ReactionScores::changeForHeat(int heatrating) const {
    return std::array{-badreactionscore, 0.0F, mediumreactionscore, goodreactionscore}.at(heatrating);
}

bool TalkOutcome::isFlawless() const {
    return name == Reaction::Good && greeting == Reaction::Good && pleasantry == Reaction::Good;
}

std::array<int, optionCount> drawLines(Random& random) {
    std::vector<int> pool(miscinfo::linesToSay);
    std::iota(pool.begin(), pool.end(), 0);
    std::array<int, optionCount> lines{};
    for (int& line : lines) {
        line = random.pick(pool);
        // Each pick leaves the pool, so no line is offered twice.
        std::erase(pool, line);
    }
    return lines;
}

Reaction judgeLine(int line, const std::vector<int>& usedLately) {
    const auto uses = std::ranges::count(usedLately, line);
    return uses == 0 ? Reaction::Good : uses == 1 ? Reaction::Medium : Reaction::Bad;
}

int heatGrade(float heatLevel) {
    // A heat of 74.9 is cut to 74 and gives grade 2; 100 would give 4 and is held at 3.
    return std::clamp(static_cast<int>(heatLevel) / heatPerGrade, 0, hottestGrade);
}

float addressPenalty(float housesRead) {
    return std::max((housesRead - 1) * penaltyPerHouse, 0.0F);
}
