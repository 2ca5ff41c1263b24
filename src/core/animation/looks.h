// The looks that people can have, by the id of their walk table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// For customers, residents and visitors. A look that is listed twice is drawn twice as often.
inline constexpr std::array<std::string_view, 27> AllCharsF{
    "civ1",  "civ3",  "civ5",  "civ5",  "civ7",  "civ7",  "civ11",    "civ15",     "civ16",
    "civ24", "civ24", "civ25", "civ25", "civ27", "civ27", "civ28",    "civ28",     "civ29",
    "civ29", "civ30", "civ30", "civ31", "civ31", "Clown", "idolgirl", "employee1", "employee3"};
inline constexpr std::array<std::string_view, 33> AllCharsM{
    "civ2",  "civ4",  "civ6",  "civ6",  "civ8",  "civ8",  "civ9",  "civ9",  "civ10",   "civ12",     "civ13",
    "civ14", "civ17", "civ18", "civ19", "civ20", "civ21", "civ22", "civ22", "civ23",   "civ23",     "civ26",
    "civ26", "civ32", "civ32", "civ33", "civ33", "civ34", "civ34", "Clown", "manager", "employee2", "employee4"};

// The courier's look is one of the first list followed by one of the second.
inline constexpr std::array<std::string_view, 2> MCCharBase{"deliveryboy", "deliverygirl"};
inline constexpr std::array<std::string_view, 2> MCCharBags{"", "_bag"};

// Everybody but the courier.
const std::vector<std::string>& allPersonIds();
bool isPersonId(std::string_view id);
