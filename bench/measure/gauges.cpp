/*
 * Reads CPU time and peak memory from the system, prints figures as lines, and sorts frame costs
 * into bins from which percentiles are read.
 */
#include "measure/gauges.h"

#include "engine/platform/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace {

double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

double threadSeconds() {
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double processSeconds() {
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double peakResidentMegabytes() {
    constexpr std::string_view label = "VmHWM:";
    const std::string status = readAsset("/proc/self/status");
    return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

void report(std::string_view name, double value) {
    fmt::print("{} {:f}\n", name, value);
}

void reportFrame(std::int64_t frame, double seconds) {
    report(fmt::format("frame:{}", frame), seconds * 1000);
}

void FrameCosts::add(double seconds) {
    // A bin is a hundredth of a millisecond wide, so 2.505 ms falls in bin 250. Costs from 100 ms
    // up share the last bin.
    ++bins[std::min(static_cast<std::size_t>(seconds * binsPerSecond), bins.size() - 1)];
    ++frames;
}

double FrameCosts::millisecondsAt(double share) const {
    std::size_t bin = 0;
    // The bin has moved one past the last one counted when the loop ends, which gives that bin's
    // upper edge: 2.51 ms for bin 250. Without frames the result is 0.
    for (double counted = 0; counted < share * static_cast<double>(frames); ++bin) counted += bins[bin];
    return static_cast<double>(bin) / binsPerSecond * 1000;
}
