// Keeps what was used lately within a budget, in which a value states its share through `cost()`. What this picture and
// the one before it need is always kept, even beyond the budget, so a large screen costs memory and never speed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget(budget) {}

    // The result is good until the picture is finished.
    template <class Make>
    const Value& get(const Key& key, Make make) {
        auto found = entries.find(key);
        if (found == entries.end()) {
            found = entries.emplace(key, Entry{make(), picture}).first;
            spent += found->second.value.cost();
            dropStalest();
        }
        found->second.lastPicture = picture;
        return found->second.value;
    }

    void finishPicture() { ++picture; }

private:
    struct Entry {
        Value value;
        std::int64_t lastPicture;
    };

    void dropStalest() {
        while (spent > budget) {
            const auto stalest = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return a.second.lastPicture < b.second.lastPicture;
            });
            if (stalest->second.lastPicture >= picture - 1) return;
            spent -= stalest->second.value.cost();
            entries.erase(stalest);
        }
    }

    std::size_t budget;
    std::size_t spent = 0;
    std::int64_t picture = 0;
    std::map<Key, Entry> entries;
};
