/*
 * Builds the list of person ids on first use and keeps it until the program ends, so callers may
 * hold on to the reference.
 */
#include "core/animation/looks.h"

#include "core/util/lists.h"

namespace {
constexpr int townspeople = 35;
constexpr int employees = 4;
} // namespace

const std::vector<std::string>& allPersonIds() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> ids;
        // The numbers start at 1 and include the last: civ1 to civ35, then employee1 to employee4.
        for (int number = 1; number <= townspeople; ++number) ids.push_back("civ" + std::to_string(number));
        for (int number = 1; number <= employees; ++number) ids.push_back("employee" + std::to_string(number));
        ids.insert(ids.end(), {"tear_flat", "tear_smile", "manager", "pemmo", "Clown", "idolgirl", "gulmo", "zabel",
                               "kopel", "wixel", "morva", "darvy", "yoss"});
        return ids;
    }();
    return all;
}

bool isPersonId(std::string_view id) {
    return contains(allPersonIds(), id);
}
