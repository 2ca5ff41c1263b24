// Shuffles, and a draw that leaves one number out.
#pragma once

#include <iterator>
#include <utility>

class Random;

// Every index below `count` is equally likely. It is made of the source's secure bytes.
std::size_t secureIndex(std::size_t count, Random& random);

template <class List>
void Shuffle(List& list, Random& random) {
    for (std::size_t count = std::size(list); count > 1; --count) {
        const std::size_t drawn = secureIndex(count, random);
        if (drawn != count - 1) std::swap(list[drawn], list[count - 1]);
    }
}

// From 0, whatever `min` is, up to but not including `max`. With nothing else to draw it gives 0.
int RandomExclude(int min, int max, int exclude, Random& random);
