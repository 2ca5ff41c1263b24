// Takes one measurement of the whole game, for bench/run, and prints its figures as "name value" lines.
#include "engine/engine.h"
#include "measure/measurements.h"
#include "playtest/arguments.h"
#include "playtest/playtest.h"

#include <cstdio>
#include <map>

namespace {

constexpr const char* usage =
    "usage: measure DATA-FOLDER WxH|headless scene NAME FRAMES|hitches|career N|delivery|drive";

void measure(std::vector<std::string> words) {
    // Missing words become empty strings, so all five can be read whatever was typed. This must
    // come before detail is bound, because resizing can move the strings that it refers to.
    words.resize(5);
    const bool window = words[1] != "headless";
    const std::string& detail = words[3];
    // Numbers are converted only when the chosen entry runs, so "hitches" needs none. A missing or
    // malformed one makes stoi throw, and main prints the failure.
    const std::map<std::string, std::function<void(Playtest&)>> measurements{
        {"scene", [&](Playtest& test) { measureScene(test, detail, std::stoi(words[4])); }},
        {"hitches", measureHitches},
        {"career", [&](Playtest& test) { measureCareer(test, std::stoi(detail), window); }},
        {"delivery", measureDelivery},
        {"drive", measureLongDrive}};
    const auto measurement = measurements.find(words[2]);
    if (measurement == measurements.end()) throw std::runtime_error(usage);

    PlaytestOptions options{.dataFolder = words[0], .seed = 1, .window = window};
    // "headless" is no size, so the default from PlaytestOptions stays in place for it.
    options.size = parseSize(words[1]).value_or(options.size);
    Playtest test(options);
    // The way to what is measured is taken at full speed.
    test.runFrame = [] { engine().step(Engine::Drawing::Skip); };
    // measureDelivery keeps the runFrame set above, while the other four put their own in its
    // place.
    measurement->second(test);
}

} // namespace

int main(int argc, char** argv) {
    try {
        measure({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "measure: %s\n", failure.what());
        return 1;
    }
}
