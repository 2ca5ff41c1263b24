/*
 * Checks that the pictures of a new game follow from its seed and input alone. Each run plays to
 * three stages and takes a shot at each, and the runs are compared byte for byte.
 */
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace {

class Repeatability : public GameTest {
protected:
    // A picture from each stage of a new game's first delivery.
    std::vector<std::string> pictures(std::uint64_t seed) {
        // The save of an earlier run would otherwise occupy slot 0 and change what the next new
        // game starts from.
        EXPECT_FALSE(deleteFile(dataFile("/DedezodaDuvuSave_0.txt")));
        options.seed = seed;
        begin();
        if (drawsInBetween) {
            test().runFrame = [frame = 0]() mutable {
                // Draws only every 150th frame, so this run renders at other moments than the
                // plain one.
                engine().step(++frame % 150 == 0 ? Engine::Drawing::Draw : Engine::Drawing::Skip);
            };
        }
        std::vector<std::string> files;
        for (const std::string stage : {"prepgame", "driving", "dropoff"}) {
            play("bot until /GameState \"" + stage + "\"\nframes 200\nshot " + dataFile("/shot.png"));
            files.push_back(readAsset(dataFile("/shot.png")));
        }
        return files;
    }

    bool drawsInBetween = false;
};

TEST_F(Repeatability, TheSameSeedAndInputGiveTheSamePicturesToTheByteWhateverElseWasDrawn) {
    const std::vector<std::string> first = pictures(7);
    // Another seed must give other pictures, or the equality below would prove nothing.
    EXPECT_TRUE(pictures(8) != first);
    drawsInBetween = true;
    EXPECT_TRUE(pictures(7) == first);
}

} // namespace
