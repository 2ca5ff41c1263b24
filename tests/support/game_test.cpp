/*
 * Gives each test a game that is started on demand in a temporary folder and torn down with it.
 * Work goes through test(), which launches if nothing runs yet, so options must be set before its
 * first use. A relaunch keeps the folder, and so any saves in it.
 */
#include "support/game_test.h"

#include "engine/platform/random.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "playtest/failure.h"
#include "playtest/reports/reports.h"
#include "playtest/screen.h"
#include "playtest/script.h"

#include <filesystem>
#include <sstream>

GameTest::GameTest() {
    options.dataFolder = std::filesystem::temp_directory_path() / ("dedezoda-test-" + Random().uniqueId());
    std::filesystem::create_directories(options.dataFolder);
}

GameTest::~GameTest() {
    // The game goes first, while its folder still exists. The error code keeps a failed removal
    // from throwing out of the destructor.
    shutDown();
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void GameTest::laySavedGame(const std::string& name) const {
    std::filesystem::copy_file(DEDEZODA_SAVES "/" + name + ".txt", dataFile("/DedezodaDuvuSave_0.txt"),
                               std::filesystem::copy_options::overwrite_existing);
}

void GameTest::shutDown() {
    // The complaints belong to the running game, so they are read before the reset.
    if (running && !missesOnPurpose)
        for (const std::string& complaint : running->complaints()) ADD_FAILURE() << "the log has: " << complaint;
    running.reset();
}

void GameTest::launch() {
    shutDown();
    running.emplace(options);
}

void GameTest::begin() {
    launch();
    play("bot begin");
}

void GameTest::play(const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream answers;
    const std::string failure = runScript(test(), script, answers);
    // A fatal assertion would only leave this helper; the exception leaves the test body too.
    if (!failure.empty()) throw Failure(failure + "\nin:\n" + commands);
}

void GameTest::stepUntil(const std::function<bool()>& condition, int mostFrames) {
    if (!test().stepUntil(condition, mostFrames)) throw Failure("waited in vain");
}

std::string GameTest::state(const std::string& pointer) {
    const std::optional<Json> value = stateAt(test(), pointer);
    // The text is JSON, so a string keeps its quotes.
    return value ? lineOf(*value) : "";
}

std::string GameTest::label(const std::string& page, const std::string& child) {
    // The cast of a null pointer is null, so a missing widget and one that is no label both end as
    // empty text.
    const auto* shown = dynamic_cast<const Label*>(shownWidget(page, child));
    return shown ? shown->text() : "";
}

Playtest& GameTest::test() {
    if (!running) launch();
    return *running;
}
