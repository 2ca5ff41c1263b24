/*
 * Converts between numbers, text and points in time. The minute and elapsed-time functions all go
 * through SecondToTime, so its clamping and wording apply to them too.
 */
#include "core/util/time_text.h"

#include <algorithm>
#include <cstdio>

namespace {

// A slot's play time is shown before anything has repaired it.
constexpr double longestShown = 1e12;

std::string counted(long long count, const std::string& unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

} // namespace

std::string SecondToTime(double second, bool longform, bool /*showmin1*/) {
    // Clamped before the cast, because converting a double beyond the range of long long is
    // undefined. A negative time shows as zero minutes.
    const auto whole = static_cast<long long>(std::clamp(second, 0.0, longestShown));
    const long long hours = whole / 3600;
    // 3725 seconds give 1 hour, then 125 left over, which is 2 minutes.
    const long long minutes = whole % 3600 / 60;
    if (longform) return (hours > 0 ? counted(hours, "hour") + " " : "") + counted(minutes, "minute");
    return (hours > 0 ? std::to_string(hours) + "H " : "") + std::to_string(minutes) + "M";
}

std::string MintuesToHours(int minutes) {
    // The factor is a double, so a large count of minutes can't overflow an int.
    return SecondToTime(minutes * 60.0, true);
}

std::string MintuesToHoursShort(int minutes) {
    return SecondToTime(minutes * 60.0, false);
}

std::optional<Moment> TimeFromString(const std::string& text) {
    namespace time = std::chrono;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Month comes first, so "5/3/2020" is the third of May. Fields that aren't read stay 0, which
    // makes a date alone mean midnight.
    const int fields =
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &month, &day, &year, &hour, &minute, &second);
    const time::year_month_day date = time::year(year) / month / day;
    // ok() turns down days the calendar lacks, such as 2/30/2020.
    if (fields < 3 || !date.ok()) return std::nullopt;
    return time::sys_days(date) + time::hours(hour) + time::minutes(minute) + time::seconds(second);
}

std::string TimePassed(Moment since, Moment now) {
    return SecondToTime(std::chrono::duration<double>(now - since).count(), true);
}

Moment DateTimeFromMillisecond(long long milliseconds) {
    return Moment(std::chrono::milliseconds(milliseconds));
}
