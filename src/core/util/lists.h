// Small things that are done to lists all over the game.
#pragma once

#include <algorithm>
#include <vector>

template <class List, class T>
bool contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Drops entries from the front until at most `count` are left.
template <class T>
void keepLast(std::vector<T>& list, std::size_t count) {
    if (list.size() > count) list.erase(list.begin(), list.end() - count);
}

// The first of each value stays, in its place.
template <class T>
void removeRepeats(std::vector<T>& list) {
    std::vector<T> firsts;
    for (T& entry : list)
        if (!contains(firsts, entry)) firsts.push_back(std::move(entry));
    list = std::move(firsts);
}
