// What the measurements read off the process, and how they hand it to bench/run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// CPU time, which other work on the machine disturbs far less than it does the time on the wall.
double threadSeconds();
double processSeconds();
double peakResidentMegabytes();

// Prints a line "name value".
void report(std::string_view name, double value);
// Prints "frame:N milliseconds", by which two runs of one game can be compared.
void reportFrame(std::int64_t frame, double seconds);

// The costs of any number of frames, in memory that doesn't grow with their number.
class FrameCosts {
public:
    void add(double seconds);

    std::int64_t count() const { return frames; }
    // The cost that this share of the frames stays under, rounded up to a hundredth.
    double millisecondsAt(double share) const;

private:
    static constexpr double binsPerSecond = 100'000;

    std::vector<std::int32_t> bins = std::vector<std::int32_t>(10'000);
    std::int64_t frames = 0;
};
