// Keeps what was used lately within a budget. Entries live in two generations: when the young one has used up half the
// budget, the old one is dropped and the young one takes its place. Using an old entry makes it young again.
#pragma once

#include <map>
#include <utility>

template <class Key, class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget(budget) {}

    // The result is good until the next call. A value tells its share of the budget through `cost()`.
    template <class Make>
    const Value& get(const Key& key, Make make) {
        if (const auto found = young.find(key); found != young.end()) return found->second;

        auto kept = old.extract(key);
        if (spent > budget / 2) {
            old = std::exchange(young, {});
            spent = 0;
        }
        const Value& value = young.emplace(key, kept ? std::move(kept.mapped()) : make()).first->second;
        spent += value.cost();
        return value;
    }

private:
    std::size_t budget;
    std::size_t spent = 0;
    std::map<Key, Value> young;
    std::map<Key, Value> old;
};
