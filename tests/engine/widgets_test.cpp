/*
 * Launches small scenes from text, runs them with sent mouse, wheel and key events, and checks the
 * drawn picture and the widgets' state. Pictures are compared as text, with one letter for the
 * colour of each sampled square, a dot where nothing is drawn and a slash after each row. Events
 * take effect in the frame run after them, so stroke and type each run frames before anything is
 * checked.
 */
#include "engine/drawn_scene.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_entry.h"
#include "engine/ui/ui.h"

namespace {

class Toolkit : public DrawnSceneTest {
protected:
    // Takes the children as text that is already indented by two spaces, because it is added as it
    // stands below the panel's list.
    void launchPanel(const std::string& children) {
        launch("sprite frame\n grid\n  rgr\n  gbg\n  rgy\nsprite check\n grid\n  rg\n  by\n"
               "for colour red green blue\n sprite {colour}_dot\n  dot 0 0 colour",
               "objects:\n- Panel: {}\n  children:\n" + children);
    }

    // A press at the first point, and a release at the last.
    static void stroke(std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) {
            // Sent again at each further point while the button is already down, so the later ones
            // act as moves. The frame after each lets the widgets see every point on the way.
            sendMouseButton(ui().screen().toPixels(point), true);
            runFrame();
        }
        sendMouseButton(ui().screen().toPixels(*std::rbegin(points)), false);
        runFrame();
    }
};

TEST_F(Toolkit, AnImageKeepsToItsRectangleHoweverItIsFittedOrFilled) {
    // Each image is six squares wide and four high. Cover makes the check 60 by 60 and loses 10
    // above and below, pixels keeps it to 40 by 40 in the middle, and tiled repeats the 30 wide
    // frame and cuts the second row of tiles. A fill of 0.667 leaves four of the six columns.
    const std::pair<std::string, std::string> cases[] = {
        {"sprite: frame, fit: sliced, border: 1", "rggggr/gbbbbg/gbbbbg/rggggy/"},
        {"sprite: frame, fit: tiled", "rgrrgr/gbggbg/rgyrgy/rgrrgr/"},
        {"sprite: check, fit: cover", "rrrggg/rrrggg/bbbyyy/bbbyyy/"},
        {"sprite: check, fit: pixels", ".rrgg./.rrgg./.bbyy./.bbyy./"},
        {"sprite: check, fit: stretch, fill: 0.667", "rrrg../rrrg../bbby../bbby../"},
        {"sprite: check, fit: stretch, fill: 0.167, fillFrom: right", ".....g/.....g/.....y/.....y/"},
        {"sprite: check, fit: stretch, fill: 0.25, fillFrom: top", "rrrggg/....../....../....../"},
        {"sprite: frame, fit: tiled, fill: 0.5, fillFrom: bottom", "....../....../rgyrgy/rgrrgr/"},
        {"sprite: check, fit: stretch, fill: 0", "....../....../....../....../"},
    };
    std::string children;
    for (int i = 0; i < std::ssize(cases); ++i)
        children += "  - {at: [" + std::to_string(i * 70) + ", 0], Image: {size: [60, 40], pixelScale: 10, " +
                    cases[i].first + "}}\n";
    launchPanel(children);

    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(shown(Rect::around({static_cast<float>(i) * 70, 0}, {60, 40}), 10), cases[i].second)
            << cases[i].first;
    // Strips directly above and below the row of images, and running past its right end. A cut
    // that failed, as with cover or tiled, would leave colour here.
    for (const float y : {-25.0F, 25.0F})
        EXPECT_EQ(shown(Rect::around({300, y}, {660, 10}), 10), std::string(66, '.') + '/') << y;
}

TEST_F(Toolkit, ADragViewSlidesWithinItsContentAndHidesTheRestFromEyeAndClick) {
    launchPanel(R"(
  - Widget: {size: [50, 100]}
    DragView: {content: list, contentSize: [50, 150]}
    children:
      - name: list
        children:
          - {for: [red, green, blue], name: $item, at: [0, ${25 - i * 50}], Button: {},
             Image: {sprite: ${item}_dot, size: 50, fit: stretch}}
)");
    std::string clicks;
    for (const char* name : {"red", "green", "blue"})
        named(name).get<Button>()->clicked.connect([&clicks, name] { clicks += name; });
    // Twice as high as the view, so the outer two of its four squares must stay empty. The rows
    // sit at 25, -25 and -75, and the last begins out of sight.
    const Rect column{{-25, -100}, {25, 100}};

    EXPECT_EQ(shown(column, 50), "./r/g/./");
    stroke({{0, -75}});
    // The pointer moves 5 and the click still counts, while the 30 of the later stroke makes it a
    // drag.
    stroke({{0, -25}, {0, -20}});
    EXPECT_EQ(clicks, "green") << "the hidden row is out of reach, and a wobble is still a click";

    stroke({{0, -40}, {0, -10}});
    EXPECT_EQ(clicks, "green") << "a drag is no click, though the row stays under the pointer";
    // Pulls much further than the list can go. It stops after 50, the 150 of content less the 100
    // of view, and the sideways part does nothing.
    stroke({{0, -40}, {200, 300}});
    EXPECT_EQ(shown(column, 50), "./g/b/./");

    // The same point that clicked green before now hits blue, since the rows have moved up by 50.
    stroke({{0, -25}});
    EXPECT_EQ(clicks, "greenblue");
    // More than enough to return to the top, where the list stops again.
    sendMouseWheel(10);
    runFrame();
    EXPECT_EQ(shown(column, 50), "./r/g/./");
}

TEST_F(Toolkit, ATextEntryTakesWholeCharactersUpToItsLimitWhileItHasTheFocus) {
    launchPanel("  - {name: field, Label: {size: [200, 40]}, TextEntry: {label: ., maxLength: 4}}");
    const auto type = [](const char* text) {
        sendText(text);
        runFrame();
        return named("field").get<Label>()->text();
    };

    EXPECT_EQ(type("no"), "");
    stroke({{0, 0}});
    // The brackets and the tab are not taken and do not count. The four characters left fill the
    // limit although they need eight bytes, and the x is one too many.
    EXPECT_EQ(type("[Z]\tö€éx"), "Zö€é");
    // Takes away the whole é, not just its last byte.
    sendKey(Key::Backspace, true);
    EXPECT_EQ(type(""), "Zö€");

    // Switching off takes the focus away and switching on does not give it back, so typing is
    // ignored again while the text stays.
    named("field").setActive(false);
    named("field").setActive(true);
    EXPECT_EQ(type("no"), "Zö€");
    EXPECT_FALSE(named("field").get<TextEntry>()->hasFocus());
}

} // namespace
