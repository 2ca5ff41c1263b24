// The members of a record by name, each with its limits, and the way to one of them by its place.
#pragma once

#include "core/save/read_limits.h"
#include "core/save/save_members.h"
#include "core/util/text_tools.h"

#include <cctype>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names of a record's members, and their limits, gathered once.
template <class Record>
class MemberTable {
public:
    static constexpr int none = -1;
    struct Found {
        int index = none;
        bool exact = false;
    };

    static const MemberTable& get() {
        static const MemberTable table;
        return table;
    }

    Found find(std::string_view name) const {
        if (const auto found = exact.find(name); found != exact.end()) return {found->second, true};
        if (const auto found = folded.find(name); found != folded.end()) return {found->second, false};
        return {};
    }

    int size() const { return static_cast<int>(limits.size()); }
    const ReadLimits& limitsOf(int index) const { return limits[index]; }

private:
    MemberTable() {
        Record sample{};
        auto add = [this](const char* name, auto&) {
            const int index = size();
            exact.emplace(name, index);
            folded.emplace(name, index);
            limits.push_back(readLimitsOf(name));
        };
        describe(sample, add);
    }

    // Alike for names that differ only in letter case.
    struct FoldedHash {
        std::size_t operator()(std::string_view name) const {
            std::size_t hash = 0;
            for (const char letter : name) hash = hash * 31 + std::tolower(static_cast<unsigned char>(letter));
            return hash;
        }
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoringCase(a, b); }
    };

    std::unordered_map<std::string_view, int> exact;
    std::unordered_map<std::string_view, int, FoldedHash, FoldedEqual> folded;
    std::vector<ReadLimits> limits;
};

template <class Record, class Action>
void visitMember(Record& record, int index, Action&& action) {
    int at = 0;
    auto visit = [&](const char*, auto& member) {
        if (at++ == index) action(member);
    };
    describe(record, visit);
}
