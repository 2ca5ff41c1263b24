/*
 * Files each line under a filter name and decides whether it is printed; the other overloads and
 * DevelopmentLog end in the first DebugLog.
 */
#include "core/util/debug_log.h"

#include "engine/engine.h"
#include "engine/platform/log.h"

#include <array>

namespace {

std::string_view filterName(int level) {
    constexpr std::array names{"rare", "important", "combat", "playfab minor", "playfab major", "system important"};
    // Levels count from 1, so level 6 takes the last name.
    if (level >= 1 && level <= std::ssize(names)) return names[level - 1];
    return level == LogLevel::Always ? "always" : "common";
}

} // namespace

void DebugLog(std::string source, int filterlevel) {
    logLine(LogLine{.text = std::move(source),
                    .filter = filterName(filterlevel),
                    .printed = filterlevel >= LogLevel::Always || inDevelopment()});
}

void DebugLog(const char* source, int filterlevel) {
    DebugLog(std::string(source ? source : "null log"), filterlevel);
}

bool inDevelopment() {
    // The order matters: a line may be logged before there is an engine to ask.
    return engineIsRunning() && engine().platform().development;
}

void DevelopmentLog(std::string source, int filterlevel) {
    if (inDevelopment()) DebugLog(std::move(source), filterlevel);
}
