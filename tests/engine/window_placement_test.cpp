/*
 * Checks placeWindow against a table of screens: from the usable area, the frame's borders, the
 * wanted size and the smallest size it works out the area inside the frame. Each row is a call of
 * its own and shares nothing with the others but the constants.
 */
#include "engine/platform/window_placement.h"

#include <gtest/gtest.h>

namespace {

constexpr PixelSize game{1280, 720};
constexpr PixelSize smallest{640, 360};
constexpr FrameBorders titleBar{20, 0, 0, 0};
// The top border comes first: this one moves the contents down by 30 and right by 4.
constexpr FrameBorders thickFrame{30, 4, 4, 4};

TEST(WindowPlacement, TheWholeFrameFitsTheUsableAreaCentredAndInTheGamesShape) {
    const struct {
        const char* screen;
        DesktopArea usable;
        FrameBorders borders;
        PixelSize wanted;
        // The borders come off before fitting, and sizes round down. With 1232x720 usable from x
        // 48 and the thick frame, 1224x686 is left; 686 * 16 / 9 gives a width of 1219, and half
        // of the 5 left over puts x at 48 + 4 + 2 = 54. Where even the smallest size doesn't fit,
        // the corner stays at the area's edge plus the border and the window runs over on the far
        // side.
        DesktopArea inside;
    } cases[] = {
        {"small netbook", {0, 0, {1024, 600}}, titleBar, game, {0, 22, {1024, 576}}},
        {"as large as the game, panel below", {0, 0, {1280, 690}}, titleBar, game, {44, 20, {1191, 670}}},
        {"as large as the game, no panel", {0, 0, {1280, 720}}, titleBar, game, {18, 20, {1244, 700}}},
        {"panel on the left, thick frame", {48, 0, {1232, 720}}, thickFrame, game, {54, 30, {1219, 686}}},
        {"full HD with a panel", {0, 0, {1920, 1050}}, titleBar, game, {320, 175, {1280, 720}}},
        {"second display to the right", {1920, 0, {2560, 1440}}, thickFrame, game, {2560, 373, {1280, 720}}},
        {"no window manager", {0, 0, {1280, 720}}, {}, game, {0, 0, {1280, 720}}},
        {"a player's own shape", {0, 0, {1024, 600}}, titleBar, {1200, 900}, {125, 20, {773, 580}}},
        {"smaller than the game's smallest", {0, 0, {600, 400}}, titleBar, game, {0, 30, {640, 360}}},
        {"tiny, off the origin", {10, 10, {320, 240}}, thickFrame, game, {14, 40, {640, 360}}},
        {"asked for less than the smallest", {0, 0, {1920, 1080}}, {}, {200, 100}, {640, 360, {640, 360}}},
    };
    for (const auto& [screen, usable, borders, wanted, inside] : cases) {
        const DesktopArea placed = placeWindow(usable, borders, wanted, smallest);
        EXPECT_EQ(placed, inside) << screen << ": " << placed.x << "," << placed.y << " " << placed.size.width << "x"
                                  << placed.size.height;
    }
}

} // namespace
