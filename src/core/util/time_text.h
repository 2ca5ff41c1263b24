// Lengths of time as the player reads them, and real dates read from text.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// "1 hour 2 minutes", or in the short form "1H 2M". Seconds are dropped, and `showmin1` changes nothing.
std::string SecondToTime(double second, bool longform, bool showmin1 = false);
std::string MintuesToHours(int minutes);
std::string MintuesToHoursShort(int minutes);

using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

// Reads "5/3/2020" or "5/3/2020 9:30:00".
std::optional<Moment> TimeFromString(const std::string& text);
// In the long form of SecondToTime.
std::string TimePassed(Moment since, Moment now);
// Counted from the start of 1970.
Moment DateTimeFromMillisecond(long long milliseconds);
