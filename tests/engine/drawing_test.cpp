/*
 * Compares pictures by reading pixels back from a headless window. The fixture paints the same
 * thing twice, straight to the screen and inside a zoomed world at scale 1, and measures how far
 * the two are apart. The other tests check scaling with bars, the grown coverage of a shape, and a
 * cache that makes room between pictures.
 */
#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/coverage.h"

#include <SDL_render.h>
#include <gmock/gmock.h>

#include <random>
#include <tuple>

namespace {

constexpr PixelSize screen{40, 30};

// The world is drawn by the renderer, as everything is on a graphics card; widgets are blended into the screen
// directly.
class BothWaysOfDrawing : public testing::Test {
protected:
    // Paints twice, so the function given must leave the canvas as it found it, its clip included.
    // The result is the largest gap in any one colour channel, from 0 to 255.
    int largestDifference(const std::function<void()>& paint) {
        canvas.clear(ground);
        paint();
        const std::vector<std::uint8_t> direct = readScreen();
        // The same size as the screen, and shown at scale 1 below, so each pixel has its
        // counterpart in the first reading.
        canvas.beginZoomed(screen);
        canvas.clear(ground);
        paint();
        canvas.endZoomed(1);
        int largest = 0;
        auto other = direct.begin();
        for (const int value : readScreen()) largest = std::max(largest, std::abs(value - *other++));
        return largest;
    }

    std::vector<std::uint8_t> readScreen() const {
        // Three bytes a pixel and no padding, which matches the row length of 120 bytes passed
        // below.
        std::vector<std::uint8_t> bytes(std::size_t{3} * screen.width * screen.height);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, bytes.data(), screen.width * 3);
        return bytes;
    }

    // Noise, with clear pixels among it and one opaque row.
    Texture noise() const {
        // A fixed seed gives the same noise on each run, so a failure can be repeated.
        std::mt19937 random(1);
        std::array<std::uint32_t, 64> pixels;
        // Pixels 24 to 31 form the opaque row, with their top byte, the alpha, set in full.
        // Elsewhere each index divisible by 3 is fully clear and the rest have random alpha.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = i / 8 == 3 ? random() | 0xff000000 : i % 3 == 0 ? 0 : random();
        return canvas.upload(pixels.data(), {8, 8});
    }

    const Color ground = Color::rgb(0x4080c0);
    Window window{{.size = screen, .headless = true}};
    SpriteAtlas noSprites;
    // Declared last because it is built from the window's renderer and the atlas above.
    Canvas canvas{window.renderer(), noSprites};
};

TEST_F(BothWaysOfDrawing, GiveTheSamePicture) {
    // The two ways may round a blend differently, so a few steps out of 255 are allowed.
    constexpr int rounding = 4;
    const Color tint{1, 0.5F, 0.2F, 0.6F};
    const Texture picture = noise();
    // In turn: at its own size, enlarged 3 by 4 times, over the top left corner, over the bottom
    // right one, and wholly off the screen.
    for (const PixelRect to :
         {PixelRect{3, 4, 6, 5}, {2, 1, 18, 20}, {-7, -4, 18, 15}, {31, 22, 24, 20}, {50, 0, 6, 5}}) {
        for (const DrawStyle style : {DrawStyle{}, {tint}, {.flipX = true}, {.flipY = true}}) {
            SCOPED_TRACE(testing::Message() << to.x << ' ' << to.y << ' ' << style.flipX << style.flipY);
            EXPECT_LE(largestDifference([&] { canvas.drawPart(picture, {1, 2, 6, 5}, to, style); }), rounding);
        }
        const auto clippedVeilOverAPlate = [&] {
            canvas.fill({0, 0, 20, 20}, Color::rgb(0xff0000));
            // Lets through x from 5 to 35 and y from 5 to 25, so the veil is cut partly over the
            // red plate and partly over the ground. It is lifted again, or the next painting would
            // be clipped too.
            canvas.setClip(PixelRect{5, 5, 30, 20});
            canvas.fill(to, tint);
            canvas.setClip(std::nullopt);
        };
        EXPECT_LE(largestDifference(clippedVeilOverAPlate), rounding);
    }
}

// A picture drawn smaller than the screen is scaled up once it is whole, the world inside it included.
TEST_F(BothWaysOfDrawing, APictureScaledUpFillsTheScreenBetweenBars) {
    // A 20 × 20 picture on 40 × 30 grows by 1.5 to 30 × 30, which leaves a bar of 5 on either
    // side.
    canvas.scaleUp(Letterbox{{20, 20}, screen});
    EXPECT_EQ(canvas.size(), (PixelSize{20, 20}));
    canvas.beginPicture();
    canvas.beginZoomed({10, 10});
    canvas.clear(Color::rgb(0xff0000));
    // The 10 × 10 world doubles to fill the picture with red, and the green then covers the left
    // half.
    canvas.endZoomed(2);
    canvas.fill({0, 0, 10, 20}, Color::rgb(0x00ff00));
    canvas.finishPicture();

    const std::vector<std::uint8_t> seen = readScreen();
    const auto at = [&](int x) {
        // Reads from row 15, the middle of the screen.
        const std::size_t index = 3 * (std::size_t{15} * screen.width + x);
        return std::tuple(seen[index], seen[index + 1], seen[index + 2]);
    };
    using Rgb = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>;
    const Rgb bar{0, 0, 0};
    const Rgb green{0, 255, 0};
    const Rgb red{255, 0, 0};
    // Both sides of each edge: the picture starts at x = 5, green gives way to red at 5 + 10 × 1.5
    // = 20, and the right bar starts at 35.
    EXPECT_EQ(std::tuple(at(4), at(5), at(19), at(20), at(34), at(35)), std::tuple(bar, green, green, red, red, bar));
}

TEST(Letterbox, PointsOnTheScreenAndOnThePictureMeetBothWays) {
    // The width sets the scale, 1600 / 1280 = 1.25. The height becomes 900 of 1000, so 50 is left
    // above and below.
    const Letterbox wide{{1280, 720}, {1600, 1000}};
    EXPECT_EQ(wide.toScreen({0, 0}), (Vec2{0, 50}));
    EXPECT_EQ(wide.toScreen({1280, 720}), (Vec2{1600, 950}));
    // Here the height does, 900 / 480 = 1.875, and bars of 200 are left at the sides: x = 800
    // gives (800 - 200) / 1.875 = 320.
    const Letterbox tall{{640, 480}, {1600, 900}};
    EXPECT_EQ(tall.toPicture({200, 0}), (Vec2{0, 0}));
    EXPECT_EQ(tall.toPicture({800, 450}), (Vec2{320, 240}));
}

TEST(Coverage, GrowsADotIntoADisc) {
    Coverage dot({5, 5});
    // Index 12 is the middle of the 5 × 5 grid. Cells two across and one down still take its
    // value; the corners, two away both ways, stay 0.
    dot.values[12] = 9;
    EXPECT_THAT(dot.grown(2).values,
                testing::ElementsAreArray({0, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 9, 9, 9, 0}));
}

TEST(RecentCache, DropsTheStalestButNeverWhatThePictureNeeds) {
    struct Unit {
        static std::size_t cost() { return 1; }
    };
    // Room for two units at a cost of 1 each.
    RecentCache<char, Unit> cache(2);
    // Gives what had to be made.
    const auto picture = [&](std::string_view keys) {
        std::string made;
        // The function passed in runs just when the key is not in the cache, so the letters
        // gathered are the misses.
        for (const char key : keys) cache.get(key, [&] { return made += key, Unit{}; });
        cache.finishPicture();
        return made;
    };
    // Four units exceed the room, yet the next picture finds them all, since this one needed them.
    EXPECT_EQ(picture("abcd"), "abcd");
    EXPECT_EQ(picture("xabcd"), "x");
    EXPECT_EQ(picture("ab"), "");
    EXPECT_EQ(picture("a"), "");
    // By now "b" has gone unused longer than "a". "e" makes three, so "b" is dropped, and the last
    // picture has to make it alone.
    EXPECT_EQ(picture("e"), "e");
    EXPECT_EQ(picture("abe"), "b");
}

} // namespace
