/*
 * Launches the game and steps it frame by frame, gathering its log lines and sounds on the way.
 * Stepping and drawing both pass through runGamesOwn, which remembers the first exception and
 * refuses all further work. Log lines come in through hear, by way of a signal connected before
 * the game exists.
 */
#include "playtest/playtest.h"

#include "app/game.h"
#include "core/audio/sounds.h"
#include "engine/audio/mixer.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "playtest/failure.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// Used only with a seed; without one no fixed date is given.
constexpr Date seededDate{2026, 5, 3};

// How the game words it when a name doesn't resolve.
constexpr std::string_view complaintMarks[] = {"not found", "not find", " go: ",   "String error",
                                               "missing",   "Missing",  "no such", "No such"};

EngineOptions engineOptions(const PlaytestOptions& options) {
    return {.title = gameTitle,
            .assetFolder = findAssetFolder(gameFileName),
            .platform = {.kind = options.platform,
                         .development = options.development,
                         .dataFolder = options.dataFolder,
                         .dataFolderUnlocked = options.dataFolderUnlocked,
                         .fixedDate = options.seed ? std::optional(seededDate) : std::nullopt,
                         .opensLinks = false},
            .seed = options.seed,
            .screenSize = options.size,
            .headless = !options.window,
            .audio = options.audio.value_or(options.window ? AudioOutput::Device : AudioOutput::None)};
}

} // namespace

// The log is connected before the game is made, so that complaints during the launch are heard
// too.
Playtest::Playtest(const PlaytestOptions& options) {
    silenceLog();
    logWritten().connect(this, [this](const LogLine& line) { hear(line.text); });
    running = std::make_unique<Game>(engineOptions(options));
    // The default neither draws nor waits. With a window it is replaced by a step that keeps pace,
    // whose pacer lives in the function itself and is changed by each call.
    runFrame = [] { engine().step(Engine::Drawing::Skip); };
    if (options.window) runFrame = [pacer = FramePacer()]() mutable { engine().stepInTime(pacer); };
    hands.emplace(*this);
}

// Defined here because destroying the game needs its full type, which the header only declares.
Playtest::~Playtest() = default;

// Sounds are taken after each frame and before afterFrame, which can thus already see them. If the
// frame fails, the exception leaves before either happens.
void Playtest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runGamesOwn(runFrame);
        for (const Sound id : sounds().takePlayed()) recentSounds.push_back(static_cast<int>(id));
        if (afterFrame) afterFrame();
    }
}

void Playtest::draw() {
    runGamesOwn([] { engine().draw(); });
}

// A step routine that threw is left for dead halfway, and much else may be, so nothing of the game is trusted again.
void Playtest::runGamesOwn(const std::function<void()>& work) {
    if (brokeDown) throw Failure("the game can't go on: " + *brokeDown);
    try {
        work();
    } catch (const std::exception& failure) {
        // Kept before it is thrown, so later calls fail with the same cause. What afterFrame
        // throws doesn't come through here and doesn't count as a breakdown.
        brokeDown = fmt::format("it failed in frame {} with {}", engine().scene().time().frame, failure.what());
        throw Failure(*brokeDown);
    }
}

// The condition is asked once more after the last step: with 2 frames it is asked up to three
// times.
bool Playtest::stepUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= mostFrames) return false;
        step();
    }
    return true;
}

// Complaints stay, as they are kept for the whole launch.
void Playtest::forgetRecent() {
    recentLog.clear();
    recentSounds.clear();
}

// Each line goes to the recent log, but a complaint is listed once however often it is repeated.
void Playtest::hear(const std::string& line) {
    recentLog.push_back(line);
    const auto marked = [&](std::string_view mark) { return line.find(mark) != std::string::npos; };
    if (std::any_of(std::begin(complaintMarks), std::end(complaintMarks), marked) &&
        std::find(missing.begin(), missing.end(), line) == missing.end())
        missing.push_back(line);
}
