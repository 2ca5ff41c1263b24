/*
 * Launches small scenes written as text and, in the drawing tests, reads the picture back as
 * letters, one for each sampled cell with a slash after each row, so that a whole view compares as
 * one string. Each test launches its own scene, then changes objects by name and looks again. The
 * last two tests look at loading errors and at the camera's arithmetic instead of a picture.
 */
#include "engine/drawn_scene.h"
#include "engine/physics/physics.h"
#include "engine/platform/asset_error.h"
#include "engine/render/camera.h"
#include "engine/render/tile_map.h"

namespace {

using World = DrawnSceneTest;

constexpr const char* tiles = R"(
for colour red green blue yellow
  sprite {colour}_tile
    rect 0 0 16 16 colour
)";

TEST_F(World, AWrappedGroundIsSolidJustWhereItShowsWallsAlsoWhenMovedOrHidden) {
    launch(tiles, R"(
grounds: {grass: {tiles: green_tile}, wall: {tiles: red_tile, solid: true}}
objects:
  - {name: map, ground: {legend: {g: grass, r: wall}, wrap: 2, rows: "rgr\ng r"}}
)");
    named("map").setPosition({-48, 16});
    const Rect area{{-64, -32}, {64, 32}};
    // The pattern is 3 cells wide and wraps to 2 copies, so from x -48 the map fills 6 of the 8
    // cells. The blank in its second row stays a hole in both copies.
    EXPECT_EQ(shown(area, 16), "......../.rgrrgr./.g.rg.r./......../");

    // Only the drawing is switched off; the walls must still stop a line.
    named("map").get<TileMap>()->setEnabled(false);
    std::string solid;
    // Goes through the cells in the picture's order, top row first, so both strings line up. Each
    // diagonal reaches 7 of the 8 units from the middle to the edge and can't touch a neighbouring
    // cell.
    for (int y = 24; y > -32; y -= 16) {
        for (int x = -56; x < 64; x += 16) {
            const Vec2 middle{static_cast<float>(x), static_cast<float>(y)};
            const Object* hit = engine().scene().physics().lineCast(middle - Vec2{7, 7}, middle + Vec2{7, 7},
                                                                    1 << Collider::defaultLayer);
            solid += hit ? 'r' : '.';
        }
        solid += '/';
    }
    EXPECT_EQ(solid, "......../.r.rr.r./...r..r./......../");
}

TEST_F(World, HigherOrdersThenLaterObjectsLieInFrontAndGroundBehindAll) {
    launch(tiles, R"(
grounds: {grass: {tiles: green_tile}}
objects:
  - {name: first, at: [8, 0], SpriteRenderer: {sprite: red_tile, order: 1}}
  - {at: [16, 0], SpriteRenderer: {sprite: blue_tile}}
  - {name: last, at: [24, 0], SpriteRenderer: {sprite: yellow_tile}}
  - {at: [0, 16], ground: {legend: {g: grass}, rows: ggg}}
)");
    const Rect area{{0, 0}, {48, 8}};
    // Sprites are 16 wide around their position. Blue covers 8 to 24, but red's higher order wins
    // up to 16 and the later yellow from there on.
    EXPECT_EQ(shown(area, 8), "rryygg/");
    named("first").get<Renderer>()->setOrder(0);
    named("first").setActive(false);
    named("first").setActive(true);
    EXPECT_EQ(shown(area, 8), "rbyygg/") << "being switched on again doesn't bring it forward";

    named("last").setPosition({5000, 0});
    // The area goes along with the eye. Yellow now covers 4992 to 5008, so just the first 8 units
    // right of the eye show it.
    named("eye").setPosition({5000, 0});
    EXPECT_EQ(shown(area, 8), "y...../") << "it is found where it has gone";
}

// Where something stands in front of it, what must stay in sight shows through as a mix of both; elsewhere it is
// itself, and what doesn't ask for this is hidden as ever.
TEST_F(World, WhatShowsThroughIsSeenBehindWhatStandsInFront) {
    launch(tiles, R"(
objects:
  - {name: kept, at: [8, 0], SpriteRenderer: {sprite: red_tile}}
  - {at: [16, 0], SpriteRenderer: {sprite: blue_tile, order: 1}}
  - {at: [40, 0], SpriteRenderer: {sprite: yellow_tile}}
  - {at: [48, 0], SpriteRenderer: {sprite: green_tile, order: 1}}
)");
    const Rect area{{0, 0}, {56, 8}};
    ASSERT_EQ(shown(area, 8), "rbb.ygg/");
    named("kept").get<Renderer>()->setShowsThrough(true);
    const std::string seen = shown(area, 8);
    constexpr int rounding = 1;
    EXPECT_LE(std::abs(seen[0] - 'r'), rounding);
    // The covered cell must match neither the blue in front nor the red behind, by more than
    // rounding explains.
    EXPECT_GT(std::abs(seen[1] - 'b'), rounding);
    EXPECT_GT(std::abs(seen[1] - 'r'), rounding);
    EXPECT_EQ(seen.substr(2), "b.ygg/");
}

TEST_F(World, ValuesThatWouldHangOrGoUnseenAreRefused) {
    using testing::HasSubstr;
    const char* scene = R"(objects:
  - BoxCollider: {size: [1e7, 1e7]}
  - Camera: {size: nan}
  - ground: {legend: {g: grass}, rows: g, layer: 40}
  - {Image: {}, Label: {}}
grounds: {grass: {solid: true}})";
    // One exception has to name all four places, so loading may not stop at the first fault.
    EXPECT_THAT([&] { launch(tiles, scene); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                   HasSubstr("test.yaml:2: "), HasSubstr("test.yaml:3: "),
                                                   HasSubstr("test.yaml:4: "), HasSubstr("test.yaml:5: "))));
}

TEST_F(World, TheCameraStopsAtItsLimitsAndCentresWhatIsSmallerThanItsView) {
    launch(tiles, "");
    Camera& camera = *named("eye").get<Camera>();
    camera.setOrthographicSize(120);
    camera.setLimits(Rect{{0, 0}, {1000, 100}});
    // A size of 120 asks for 240 units of height. On 1280x720 that is 3 pixels a unit and a view
    // 427 wide, which at x 990 is pushed back to end at 1000. On 5120x1080 the view is 1024x216,
    // wider than the limits, so it is centred on 500 and runs from -12 to 1012. The limits are
    // just 100 high, so y is centred on 50 in all cases.
    const struct {
        Vec2 at;
        PixelSize screen;
        Rect view;
    } cases[] = {
        {{-500, 900}, {1280, 720}, {{0, -70}, {427, 170}}},
        {{500.4F, 0}, {1280, 720}, {{286, -70}, {713, 170}}},
        {{990, 0}, {1280, 720}, {{573, -70}, {1000, 170}}},
        {{990, 0}, {5120, 1080}, {{-12, -58}, {1012, 158}}},
    };
    for (const auto& [at, screen, view] : cases) {
        named("eye").setPosition(at);
        EXPECT_EQ(camera.view(screen), view) << at.x << " on " << screen.width;
    }
}

} // namespace
