// The process's log. Lines go to standard error; tools and tests can listen to them, the unprinted ones too.
#pragma once

#include "engine/scene/signal.h"

#include <string>
#include <string_view>

struct LogLine {
    std::string text;
    std::string_view filter; // the developer console's heading, empty for the plain log
    bool printed = true;
};

void logLine(std::string text);
void logLine(const LogLine& line);

Signal<const LogLine&>& logWritten();
// For tools that report the log themselves.
void silenceLog();
