/*
 * Damages baked assets one at a time and checks that the launch check names the right file. The
 * fixture writes four files into a folder of its own and has the bake list them; verdict() then
 * runs the check and turns its error into text. change() edits a file behind the list's back, so
 * the two no longer agree. Each test has to list the assets after writing them and before harming
 * them.
 */
#include "bake/asset_list.h"
#include "bake/source_files.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/asset_list.h"
#include "engine/platform/checksum.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// A few assets of each kind, listed as the bake lists them.
class AssetList : public testing::Test {
protected:
    AssetList() {
        // Every file holds 5000 times the letter a and then its own name, so no two are alike, and
        // byte 4000 is an "a" that a test can turn into "b".
        for (const char* name : {"scene.bin", "sprites/page0.png", "audio/sounds/4.ogg", "audio/music/2.ogg"})
            bake::writeAsset(folder / name, std::string(5000, 'a') + name);
        bake::listAssets(folder);
    }
    ~AssetList() override { fs::remove_all(folder); }

    // What the check at launch says, or "" when all is well.
    std::string verdict() const {
        // An exception of another type is not caught here and fails the test.
        try {
            verifyAssets(folder.string());
            return "";
        } catch (const AssetError& error) {
            return error.what();
        }
    }

    void change(const std::string& name, const std::function<void(std::string&)>& how) const {
        std::string bytes = readAsset((folder / name).string());
        how(bytes);
        bake::writeAsset(folder / name, bytes);
    }

    // The random part keeps runs at the same time from deleting each other's files.
    fs::path folder = fs::temp_directory_path() / ("dedezoda-assets-" + Random().uniqueId());
};

// 0xcbf43926 is the well-known check value of CRC-32 for these nine digits. Adding 1, 7 and 1 of
// them must end at the same value, so the state has to carry over between calls.
TEST(Checksum, IsTheCommonCrc32InPiecesOrWhole) {
    EXPECT_EQ(checksumOf("123456789"), 0xcbf43926U);
    Checksum pieces;
    for (const char* piece : {"1", "2345678", "9"}) pieces.add(piece);
    EXPECT_EQ(pieces.value(), 0xcbf43926U);
}

TEST_F(AssetList, DamageThatKeepsAFilesSizeIsFoundAtLaunch) {
    ASSERT_EQ(verdict(), "");
    const struct {
        const char* file;
        std::function<void(std::string&)> harm;
        const char* said;
    } cases[] = {
        {"assets.txt", [](std::string& list) { list.replace(0, 8, 8, '\0'); }, "assets.txt is damaged at line 1"},
        {"assets.txt", [](std::string& list) { list.insert(list.find('\n') + 1, "junk\n"); }, "at line 2"},
        {"assets.txt", [](std::string& list) { list[list.find('\n') - 1] = 'X'; }, "assets.txt is damaged at its end"},
        {"assets.txt", [](std::string& list) { list.resize(list.size() / 2); }, "assets.txt is damaged"},
        {"scene.bin", [](std::string& bytes) { bytes[4000] = 'b'; }, "scene.bin is damaged"},
        {"sprites/page0.png", [](std::string& bytes) { bytes.replace(0, 16, 16, '\0'); }, "page0.png is damaged"},
        {"audio/sounds/4.ogg", [](std::string& bytes) { bytes.back() = 'x'; }, "4.ogg is damaged"},
        {"audio/music/2.ogg", [](std::string& bytes) { bytes.pop_back(); }, "2.ogg is damaged"},
        {"audio/music/2.ogg", [](std::string& bytes) { bytes[4000] = 'b'; }, "2.ogg is damaged"},
    };
    for (const auto& [file, harm, said] : cases) {
        // Kept so that the file can be put back, which leaves the next case with its own damage
        // alone.
        const std::string whole = readAsset((folder / file).string());
        change(file, harm);
        EXPECT_THAT(verdict(), testing::HasSubstr(said)) << file;
        bake::writeAsset(folder / file, whole);
    }
    // Comes last, since nothing puts this file back. A missing file is reported as unreadable, not
    // as damaged.
    fs::remove(folder / "sprites/page0.png");
    EXPECT_THAT(verdict(), testing::StartsWith("cannot read"));
}

// An installed game reads the font package's own files, which an upgrade of that package may change.
TEST_F(AssetList, LeavesTheFontsToTheirPackage) {
    bake::writeAsset(folder / "fonts/Quicksand-Bold.ttf", "the font as the game was built");
    // The font is in the folder when the list is made. Its later text differs in length too, 34
    // bytes against 30, and still the check must not mind.
    bake::listAssets(folder);
    bake::writeAsset(folder / "fonts/Quicksand-Bold.ttf", "the font as a later package has it");
    EXPECT_EQ(verdict(), "");
}

} // namespace
