// The developer's log. A line's level names the console filter it is filed under; outside the development environment
// only level 10 and above is printed.
#pragma once

#include <string>

struct LogLevel {
    static constexpr int Rare = 1;
    static constexpr int Important = 2;
    static constexpr int Prices = 3;
    static constexpr int System = 6;
    static constexpr int Common = 7;
    static constexpr int Always = 10;
};

void DebugLog(std::string source, int filterlevel);
// A null text is written as "null log".
void DebugLog(const char* source, int filterlevel);

bool inDevelopment();
// A line that is only written in the development environment.
void DevelopmentLog(std::string source, int filterlevel);
