// The game's one source of chance. With a seed, every draw repeats from run to run and from machine to machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Random {
public:
    // Without a seed it takes one from the system, and its secure bytes are the system's own.
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

    // From `low` up to but not including `high`; `low` when the range is empty.
    int range(int low, int high);
    // From `low` to `high`, both included.
    float range(float low, float high);
    // True that many times in a hundred.
    bool comesUp(int percent) { return range(0, 100) < percent; }

    // Any one entry of a list that isn't empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    // For shuffles.
    std::uint8_t secureByte();
    // 32 hexadecimal digits in five groups.
    std::string uniqueId();

private:
    std::uint64_t next();

    std::uint64_t state;
    bool seeded;
};
