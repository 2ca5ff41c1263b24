// The lengths of the game's calendar, which has no leap years.
#pragma once

#include <array>

inline constexpr int minutesPerHour = 60;
inline constexpr int hoursPerDay = 24;
inline constexpr int monthsPerYear = 12;
inline constexpr std::array<int, monthsPerYear> DaysPerMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
