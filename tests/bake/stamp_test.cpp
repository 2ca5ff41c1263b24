/*
 * Checks that a stamp goes by what the sources hold: writing the same text again leaves it
 * current, while a changed or added file doesn't.
 */
#include "bake/stamp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Stamp, IsCurrentUntilTheContentOfASourceChanges) {
    // The process number keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "dedezoda-stamp-" + std::to_string(getpid());
    std::filesystem::create_directories(folder / "sources");
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder / "sources" / name) << text; };
    // A new Stamp each time has to find what an earlier one recorded on disk.
    const auto stamp = [&] { return bake::Stamp(folder / "stamp", {folder / "sources"}); };

    write("tree.art", "oak");
    EXPECT_FALSE(stamp().isCurrent());
    stamp().record();
    write("tree.art", "oak");
    EXPECT_TRUE(stamp().isCurrent());
    write("tree.art", "elm");
    EXPECT_FALSE(stamp().isCurrent());
    stamp().record();
    write("bush.art", "box");
    EXPECT_FALSE(stamp().isCurrent());
    std::filesystem::remove_all(folder);
}

} // namespace
