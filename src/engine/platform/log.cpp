/*
 * Prints a line to standard error and then raises it to the listeners, whom silencing doesn't
 * affect.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace {
bool silenced = false;
} // namespace

void logLine(std::string text) {
    logLine(LogLine{.text = std::move(text)});
}

void logLine(const LogLine& line) {
    if (line.printed && !silenced) {
        const std::string heading = line.filter.empty() ? "" : "[" + std::string(line.filter) + "] ";
        std::fprintf(stderr, "%s%s\n", heading.c_str(), line.text.c_str());
    }
    logWritten().raise(line);
}

Signal<const LogLine&>& logWritten() {
    // Made on first use, so it is ready even for code that runs before main.
    static Signal<const LogLine&> signal;
    return signal;
}

void silenceLog() {
    silenced = true;
}
