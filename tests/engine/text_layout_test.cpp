/*
 * Lays out text with a made-up measure in place of a real font, so that each line break can be
 * worked out by hand. At size 20 a character is 10 wide. The first tests check wrapping, bold,
 * shrinking and cutting through linesOf or the layout itself, and the last ones use very large
 * boxes and texts to check the limits and the cost.
 */
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Every character is half as wide as the font is high.
TextLayout layOut(std::string_view text, const TextStyle& style) {
    // Counts characters and not bytes, so é is as wide as x although UTF-8 gives it two bytes.
    return layOutText(text, style,
                      [](const std::string& run, int size, bool) { return characterCount(run) * size / 2; });
}

// Bold runs stand between stars.
std::vector<std::string> linesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        // Added before any run is looked at, so a line without runs still gives an empty string.
        std::string& text = lines.emplace_back();
        for (const TextRun& run : line.runs) text += run.bold ? "*" + run.text + "*" : run.text;
    }
    return lines;
}

} // namespace

TEST(TextLayout, WrapsBetweenWordsAndKeepsBlankLines) {
    // A width of 100 holds ten characters, exactly "soup waits". The carriage return and line feed
    // make one break together, and the second line feed leaves the blank line.
    EXPECT_THAT(linesOf(layOut("soup waits for nobody\r\n\nso run", {.fontSize = 20, .width = 100})),
                ElementsAre("soup waits", "for nobody", "", "so run"));
}

TEST(TextLayout, BoldTakesNoRoomAndNeverSplitsAWordFromItsComma) {
    // The width holds 13 characters. "ask old Pemmo" is just 13, but the comma outside the bold
    // makes 14, so the whole word moves down with it.
    EXPECT_THAT(linesOf(layOut("ask [b]old Pemmo[/b], then", {.fontSize = 20, .width = 130})),
                ElementsAre("ask *old*", "*Pemmo*, then"));
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMust) {
    const TextLayout layout = layOut("0123456789", {.fontSize = 20, .width = 80, .height = 20});
    // Ten characters at size 16 are 80 wide, and at 17 they would be 85. The narrower box below
    // would need size 6 for one line, and shrinking gives up before that.
    EXPECT_EQ(layout.fontSize, 16);
    EXPECT_TRUE(layout.fits);
    EXPECT_FALSE(layOut("0123456789", {.fontSize = 20, .width = 30, .height = 20}).fits);
}

TEST(TextLayout, AWordThatCanNeverFitIsCutBetweenCharacters) {
    // At size 20 only two letters would fit. Three in a line show that the text was first shrunk,
    // to between 11 and 13 by this measure, and cut only because seven were still too wide.
    EXPECT_THAT(linesOf(layOut("ééééééé", {.fontSize = 20, .width = 20})), ElementsAre("ééé", "ééé", "é"));
}

// As on a very large screen.
TEST(TextLayout, ABoxWiderThanAScreenfulIsFilled) {
    std::string text;
    for (int word = 0; word < 1000; ++word) text += "xyz ";
    const TextLayout layout = layOut(text, {.fontSize = 20, .width = 2 * textReach, .height = 2 * textReach});
    EXPECT_EQ(layout.fontSize, 20);
    // The text is 40,000 wide in all. Stopping each line at textReach would leave part of this box
    // empty and give more lines.
    EXPECT_GT(layout.lines.at(0).width, textReach);
    EXPECT_EQ(layout.lines.size(), 5U);
}

// However long a text is, each character is measured only a few times, and what no screen could show is left out.
TEST(TextLayout, ALongTextCostsAFewMeasurementsOfEachCharacter) {
    std::string words;
    for (int word = 0; word < 10000; ++word) words += "word" + std::to_string(word) + ' ';
    const struct {
        const char* what;
        std::string text;
        TextStyle style;
    } cases[] = {
        {"on one line that shrinks", words, {.fontSize = 30, .width = 310, .height = 40, .wrap = false}},
        {"wrapped in a wide box", words, {.fontSize = 20, .width = 2000}},
        {"shrinking into a small box", words, {.fontSize = 20, .width = 400, .height = 100}},
        {"in no box at all", words, {.fontSize = 20}},
        {"one word of a million letters", std::string(1 << 20, 'x'), {.fontSize = 20, .width = 400, .height = 100}},
        {"a million blanks", std::string(1 << 20, ' '), {.fontSize = 20, .width = 400, .wrap = false}},
        {"a million line breaks", std::string(1 << 20, '\n'), {.fontSize = 20, .width = 400, .height = 100}},
    };
    for (const auto& [what, text, style] : cases) {
        std::size_t measured = 0;
        const TextLayout layout = layOutText(text, style, [&](const std::string& run, int size, bool) {
            // Adds up the bytes of every run handed over, repeats included. Measuring a growing
            // piece again after each letter would reach about half a million million for the
            // single long word, far past eight times its length.
            measured += run.size();
            return characterCount(run) * size / 2;
        });
        EXPECT_LE(measured, 8 * text.size()) << what;
        EXPECT_LE(layout.block.width, textReach) << what;
        EXPECT_LE(layout.block.height, textReach) << what;
    }
}
