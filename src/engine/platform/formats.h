// Numbers and dates as the player reads them, in US English forms. Halves round away from zero, as written in decimal.
#pragma once

#include <string>

struct Date {
    int year = 2000;
    int month = 1; // 1 is January
    int day = 1;
};

// "1,234.50"
std::string formatNumber(double value, int decimals);
// "$1,234.50", "-$3.00"
std::string formatCurrency(double value, int decimals = 2);
// "1.23e+009"
std::string formatScientific(double value, int decimals);
// "5/3/2020"
std::string formatShortDate(Date date);
