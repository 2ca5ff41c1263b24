// How customers judge the courier: what is said at the door, and how the delivery went.
#pragma once

#include "core/records/game_item.h"

#include <array>
#include <vector>

class Random;

inline constexpr int optionCount = 4;

enum class Reaction { Good, Medium, Bad };

// What each reaction does to the customer rating. A stylish car and the happy pill add to the gains only.
struct ReactionScores {
    float multiplier = 1;
    float goodreactionscore = 0;
    float mediumreactionscore = 0;
    float badreactionscore = 0;

    static ReactionScores with(float carstyle, pillactive pill);
    float change(Reaction reaction) const;
    float change(bool wentWell) const { return change(wentWell ? Reaction::Good : Reaction::Bad); }
    float changeForHeat(int heatrating) const;
};

// How the talk at the door went.
struct TalkOutcome {
    ReactionScores scores;
    float startrating = 0;
    Reaction name = Reaction::Bad;
    Reaction greeting = Reaction::Medium;
    Reaction pleasantry = Reaction::Medium;

    bool isFlawless() const;
};

// Four different ones of the eight greetings, or of the eight pleasantries.
std::array<int, optionCount> drawLines(Random& random);
// Customers compare notes: a line is good unless it was used at one of the last four doors.
Reaction judgeLine(int line, const std::vector<int>& usedLately);

// From 0, cold, to 3, hot.
int heatGrade(float heatLevel);
// The customer's own house is free to read.
float addressPenalty(float housesRead);
