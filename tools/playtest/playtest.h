// One launch of the whole game under test: it steps the frames, keeps what the game logs, and has a player at the
// controls. The playtest program and the tests' fixture each hold one.
#pragma once

#include "engine/math/vec2.h"
#include "engine/platform/platform.h"
#include "engine/scene/handle.h"
#include "playtest/player.h"

#include <cstdint>
#include <functional>
#include <vector>

class Game;
enum class AudioOutput;

struct PlaytestOptions {
    std::string dataFolder;
    // As when the game could get no lock on it.
    bool dataFolderUnlocked = false;
    // With a seed the date is fixed too, so that a run repeats to the byte.
    std::optional<std::uint64_t> seed;
    PlatformKind platform = PlatformKind::Linux;
    PixelSize size{1280, 720};
    bool development = false;
    bool window = false;
    // Without this there is sound only with a window.
    std::optional<AudioOutput> audio;
};

class Playtest : public Tracked {
public:
    explicit Playtest(const PlaytestOptions& options);
    ~Playtest();

    void step(int frames = 1);
    // Steps until the condition holds, which may be at once; false when that many frames were not enough.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, int mostFrames);
    // Called after every frame, whoever steps it.
    std::function<void()> afterFrame;
    // Runs the engine's share of a frame: with a window at the game's own pace, else at once and without drawing. A
    // benchmark puts its own here.
    std::function<void()> runFrame;

    // Draws the picture of the present frame.
    void draw();
    // Why the game is over, when something escaped from its own work: the game itself would have ended there, so it is
    // not run any further, and stepping or drawing fails at once.
    const std::optional<std::string>& breakdown() const { return brokeDown; }

    Player& player() { return *hands; }

    // What was logged and played since the last forgetRecent.
    std::vector<std::string> recentLog;
    std::vector<int> recentSounds;
    void forgetRecent();
    // Every line since the launch that tells of a missing page, widget, sprite, text, sound or handler.
    const std::vector<std::string>& complaints() const { return missing; }

private:
    void hear(const std::string& line);
    void runGamesOwn(const std::function<void()>& work);

    std::vector<std::string> missing;
    std::optional<std::string> brokeDown;
    std::unique_ptr<Game> running;
    std::optional<Player> hands;
};
