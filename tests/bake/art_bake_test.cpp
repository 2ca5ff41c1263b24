/*
 * Checks the art bake from source text to the atlas that the game loads. drawn turns a small
 * source into rows of characters, or into the text of its mistake, so that drawing rules and error
 * reports can both be compared as strings. The last test bakes real files and reads them back
 * through SpriteAtlas.
 */
#include "bake/art/bake_art.h"
#include "bake/art/library.h"
#include "bake/content_error.h"
#include "bake/source_files.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"
#include "engine/render/sprite_atlas.h"

#include <gmock/gmock.h>

namespace {

using namespace bake::art;

// Each colour's blue part is the character that stands for it in the expected pictures.
constexpr const char* palette = "0 0 107 ink0\n0 0 119 stone3\n"
                                "0 0 48 red0\n0 0 49 red1\n0 0 50 red2\n0 0 51 red3\n"
                                "0 0 97 blue0\n0 0 98 blue1\n0 0 99 blue2\n0 0 100 blue3\n";

// The last sprite of the source, with "/" after each row.
std::string drawn(const std::string& source) {
    const Library library(palette, {{"a.art", source}}, {{"park", {"gw.", ".gg"}}});
    // Mistakes found while reading the source come back before anything is drawn, and only the
    // first is returned.
    if (!library.mistakes().empty()) return library.mistakes()[0];
    try {
        // Only the last sprite is drawn, so a case can define others before it for that one to
        // use.
        const Picture picture = library.draw(library.sprites().back()).picture;
        std::string rows;
        picture.bounds().forEach([&](int x, int y) {
            const Pixel pixel = picture.at(x, y);
            // The cast keeps the lowest byte, the blue part: red2 has blue 50, the character '2'.
            // Shadow becomes '~' and an empty pixel '.'.
            rows += pixel.isPaint() ? static_cast<char>(pixel.rgb) : pixel.kind == Pixel::Kind::Shadow ? '~' : '.';
            if (x + 1 == picture.bounds().right()) rows += '/';
        });
        return rows;
    } catch (const bake::ContentError& mistake) {
        return mistake.what();
    }
}

TEST(ArtBake, DrawsWhatTheSourceSays) {
    // In the first case hair stands for blue, so the grid "xy." is blue0, blue1 and a gap, "ab.",
    // and the flip makes it ".ba". In the loop case, i = 1 is odd and takes red1, while 0 and 2
    // pick blue0 and blue3 from the list: "a1d".
    const std::pair<const char*, const char*> cases[] = {
        // A part takes its ramp from whoever calls it, and flips within its grid's margins.
        {"key xy=hair\nshape part\n grid\n  xy.\nsprite s 3 1\n let hair=blue\n part flip", ".ba/"},
        {"sprite s\n dot 0 0 red2\n dot 1 0 shadow\n dot 3 0 shadow\n outline", ".k.../k2k.~/.k.../"},
        // Shading follows each colour's own ramp, and what is indented stays on its parent.
        {"sprite s\n dot 0 0 blue2\n rect 1 0 2 1 red2\n  rect 0 0 9 9 dark\n rect 0 0 2 9 light over", "d21/"},
        {"let n=3\nsprite s\n for i 0..n-1\n  if i%2\n   dot i 0 red[i]\n  else\n   dot i 0 (blue0,w,blue3)[i]",
         "a1d/"},
        {"sprite s 3 3\n line 1 1 1 0 red1\n rotate 90", ".../.11/.../"},
        {"sprite s\n tile 0 0 3 2 stagger=1 c=red\n  12\n recolor red blue", "bcb/cbc/"},
        {"sprite s\n plan park \"g\"\n  dot column row red[column]", "0../.12/"},
        {"sprite a\n dot 0 0 red0\nfor n 2\n sprite b{n}\n  a\n  a n 0\n  mirror", "0.00.0/"},
    };
    for (const auto& [source, picture] : cases) EXPECT_EQ(drawn(source), picture) << source;
}

TEST(ArtBake, AMistakeNamesItsLine) {
    // Each of these must be reported at its second line. Only the start of the message is
    // compared, so its wording may change.
    for (const char* source :
         {"sprite s\n rect 0 0 1 1 rud2", "sprite s\n grid\n  ?", "sprite s\n nothing", "sprite s\n rect 0 0 w 1 red2",
          "sprite s 1 1\nsprite s 1 1", "sprite s\n s", "sprite s\n rect 0 0 1 1 red2 rond=1",
          "sprite s\n rect 0 0 9999 9999 red2", "sprite s\n line 0 0 9999 9999 red2",
          "sprite s\n dot 0 0 red2 rotate=30,40000,40000", "sprite s\n dot 0 0 red2 scale=1e12",
          "sprite s 1 1\n move 1 2 3", "sprite s 1 1\n else", "shape a\nsprite \"a b\" 1 1"})
        EXPECT_THAT(drawn(source), testing::StartsWith("a.art:2: ")) << source;
    EXPECT_THAT(drawn("sprite s 1 1\n outline\n  dot 0 0 red2"), testing::StartsWith("a.art:3: "));
    // The palette counts its heading as a line too, and 300 is more than a colour part can hold.
    EXPECT_THAT([] { Palette("Name: x\n0 300 0 red0"); },
                testing::ThrowsMessage<bake::ContentError>(testing::HasSubstr("palette.gpl:2: ")));
}

TEST(ArtBake, TheGameReadsBackBodyShadowAndPivot) {
    // The process number keeps test runs that share a temporary folder apart.
    const std::filesystem::path folder = testing::TempDir() + "art_bake_" + std::to_string(getpid());
    bake::writeAsset(folder / "art/palette.gpl", palette);
    bake::writeAsset(folder / "art/a.art", "sprite post\n rect 0 0 4 6 red2\n rect 2 5 5 3 shadow\n"
                                           "for i 0..3\n sprite big{i} 150 150\n  rect 0 0 150 150 red[i]");
    bake::bakeArt(folder / "art", folder);

    const SpriteAtlas atlas(folder.string());
    ASSERT_TRUE(atlas.find("post") && atlas.find("big3"));
    // The pivot is the middle of the body's foot, with y up: the body, 4 wide and 6 high, runs
    // from -2 to 2 and from 0 to 6.
    EXPECT_EQ(atlas.find("post")->body, (Rect{{-2, 0}, {2, 6}}));
    // The picture includes the shadow, which reaches 3 pixels further right and 2 further down
    // than the body, hence 5 and -2.
    EXPECT_EQ(atlas.find("post")->picture, (Rect{{-2, -2}, {5, 6}}));
    EXPECT_FALSE(atlas.find("post")->opaque);
    EXPECT_TRUE(atlas.find("big3")->opaque);
    EXPECT_EQ(atlas.pageFiles().size(), 4U);
    // Names are matched whole: big0 to big3 exist, but their common beginning finds nothing.
    EXPECT_EQ(atlas.find("big"), nullptr);

    const std::filesystem::path index = folder / SpriteAtlas::indexFile;
    // An index cut off after 40 characters has to be refused with an AssetError and not read in
    // part.
    bake::writeAsset(index, readAsset(index.string()).substr(0, 40));
    EXPECT_THROW(SpriteAtlas{folder.string()}, AssetError);
    std::filesystem::remove_all(folder);
}

} // namespace
