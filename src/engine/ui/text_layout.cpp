#include "engine/ui/text_layout.h"

#include "engine/ui/utf8.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

namespace {

constexpr float linePitchShare = 1.25F;
constexpr float smallestShare = 0.55F;

// A word, a blank or a line break, in one weight.
struct Token {
    std::string text;
    bool bold = false;

    bool isWord() const { return text != " " && text != "\n"; }
};

using Tokens = std::span<const Token>;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

std::vector<Token> tokensOf(std::string_view text, bool allBold) {
    std::vector<Token> tokens;
    bool marked = false;
    // Of the word or the blanks that it is in.
    int runLength = 0;
    while (!text.empty()) {
        if (text.starts_with("[b]") || text.starts_with("[/b]")) {
            marked = text[1] == 'b';
            text.remove_prefix(marked ? 3 : 4);
            continue;
        }
        Token next{std::string(1, text.front()), allBold || marked};
        text.remove_prefix(1);
        if (next.text == "\r") continue;
        const bool joins = next.isWord() && !tokens.empty() && tokens.back().isWord();
        const bool alike = !tokens.empty() && tokens.back().isWord() == next.isWord() && next.text != "\n";
        runLength = (alike ? runLength : 0) + (startsCharacter(next.text.front()) ? 1 : 0);
        if (runLength > textReach) continue;
        if (joins && tokens.back().bold == next.bold)
            tokens.back().text += next.text;
        else
            tokens.push_back(std::move(next));
    }
    return tokens;
}

// Where the lines are broken, how far they may grow before it is plain that they don't fit (zero is no limit), and how
// far they are laid out at all.
struct Room {
    int wrapWidth = 0;
    int width = 0;
    int height = 0;
    int reachAcross = textReach;
    int reachDown = textReach;
};

// Breaks the lines at one font size. Each piece of a line is measured once, and their sum stands for the line's width
// while it is plainly shorter than the room; only near the end of the room is the line measured whole, since letters
// either side of a join may sit a little closer or further apart than they do in each piece alone.
class LineBreaker {
public:
    LineBreaker(int fontSize, Room room, bool splitsWords, const MeasureText& measure)
        : fontSize(fontSize), pitch(static_cast<int>(std::lround(fontSize * linePitchShare))), room(room),
          splitsWords(splitsWords), measure(measure) {}

    std::vector<TextLine> run(Tokens tokens) {
        for (auto from = tokens.begin(); from != tokens.end() && !stopped;) {
            if (from->text == "\n") {
                startLine();
                ++from;
                continue;
            }
            const auto word = std::find_if(from, tokens.end(), [](const Token& token) { return token.text != " "; });
            const auto end = std::find_if_not(word, tokens.end(), std::mem_fn(&Token::isWord));
            if (!tryAppend({from, end}) && word != end) startLineWith({word, end});
            from = end;
        }
        if (!stopped) finishLine();
        return std::move(lines);
    }

    // Whether it stopped once the lines had plainly outgrown the room.
    bool gaveUp = false;

private:
    // A line with its width: measured whole, or the sum of that and of pieces added since.
    struct Line {
        TextLine text;
        int width = 0;
        int length = 0;
        int piecesSinceMeasured = 0;
        // Cut at the reach of a text; what follows up to the next line break is left out.
        bool full = false;
    };

    // How far the sum of the pieces may stray from the width of the whole.
    int slack(int pieces) const { return fontSize + 2 * pieces; }

    int widthOf(Tokens tokens) const {
        int width = 0;
        for (auto from = tokens.begin(); from != tokens.end();) {
            const bool bold = from->bold;
            const auto end = std::find_if(from, tokens.end(), [&](const Token& token) { return token.bold != bold; });
            std::string run;
            for (const Token& token : Tokens(from, end)) run += token.text;
            width += measure(run, fontSize, bold);
            from = end;
        }
        return width;
    }

    void measureWhole(Line& line) const {
        line.text.width = 0;
        for (TextRun& run : line.text.runs) line.text.width += run.width = measure(run.text, fontSize, run.bold);
        line.width = line.text.width;
        line.piecesSinceMeasured = 0;
    }

    static void append(Line& line, Tokens tokens, int width) {
        std::vector<TextRun>& runs = line.text.runs;
        for (const Token& token : tokens) {
            if (runs.empty() || runs.back().bold != token.bold) runs.push_back({"", token.bold});
            runs.back().text += token.text;
            line.length += characterCount(token.text);
        }
        line.width += width;
        ++line.piecesSinceMeasured;
    }

    bool tryAppend(Tokens tokens) {
        if (line.full) return room.wrapWidth == 0;
        const int piece = widthOf(tokens);
        const int longer = line.width + piece;
        const int near = slack(line.piecesSinceMeasured + 1);
        if (room.wrapWidth > 0 && longer + near > room.wrapWidth) {
            if (longer > room.wrapWidth + near) return false;
            Line candidate = line;
            append(candidate, tokens, piece);
            measureWhole(candidate);
            if (candidate.width > room.wrapWidth) return false;
            line = std::move(candidate);
        } else {
            append(line, tokens, piece);
        }
        keepWithinReach(tokens);
        return true;
    }

    void forceOntoNewLine(Tokens tokens) {
        if (!line.text.runs.empty()) startLine();
        if (stopped) return;
        append(line, tokens, 0);
        measureWhole(line);
        keepWithinReach(tokens);
    }

    void startLineWith(Tokens word) {
        if (!splitsWords || widthOf(word) <= room.wrapWidth) return forceOntoNewLine(word);
        if (!line.text.runs.empty()) startLine();
        for (const Token& part : word)
            for (const std::string_view character : splitCharacters(part.text)) {
                if (stopped) return;
                if (const Token one[]{{std::string(character), part.bold}}; !tryAppend(one)) forceOntoNewLine(one);
            }
    }

    // Gives up on a line as soon as it is plainly too wide for the room, and cuts one at the reach of a text.
    void keepWithinReach(Tokens added) {
        if (room.width > 0 && line.width > room.width + slack(line.piecesSinceMeasured)) {
            measureWhole(line);
            if (line.width > room.width + slack(0)) giveUp();
        }
        if (line.width <= room.reachAcross && line.length <= textReach) return;
        measureWhole(line);
        // The reach is never short of the room.
        if (room.width > 0 && line.width > room.reachAcross) return giveUp();
        if (line.width > room.reachAcross || line.length > textReach) cutAtReach(added);
    }

    // Takes back what was added last and keeps as many of its first characters as the reach allows.
    void cutAtReach(Tokens added) {
        std::vector<TextRun>& runs = line.text.runs;
        for (const Token& token : std::views::reverse(added)) {
            runs.back().text.resize(runs.back().text.size() - token.text.size());
            line.length -= characterCount(token.text);
            if (runs.back().text.empty()) runs.pop_back();
        }
        std::vector<Token> characters;
        for (const Token& token : added)
            for (const std::string_view character : splitCharacters(token.text))
                characters.push_back({std::string(character), token.bold});
        const auto withFirst = [&](std::size_t count) {
            Line longer = line;
            append(longer, Tokens(characters).first(count), 0);
            measureWhole(longer);
            return longer;
        };
        std::size_t kept = 0;
        std::size_t tooMany = std::min(characters.size(), static_cast<std::size_t>(textReach - line.length)) + 1;
        while (tooMany - kept > 1)
            if (const std::size_t middle = (kept + tooMany) / 2; withFirst(middle).width <= room.reachAcross)
                kept = middle;
            else
                tooMany = middle;
        line = withFirst(kept);
        line.full = true;
    }

    void finishLine() {
        measureWhole(line);
        lines.push_back(std::move(line.text));
        line = {};
    }

    void startLine() {
        finishLine();
        const int height = static_cast<int>(lines.size()) * pitch + fontSize;
        if (room.height > 0 && height > room.height) giveUp();
        if (height > room.reachDown) stopped = true;
    }

    void giveUp() { gaveUp = stopped = true; }

    int fontSize;
    int pitch;
    Room room;
    bool splitsWords;
    const MeasureText& measure;
    std::vector<TextLine> lines;
    Line line;
    bool stopped = false;
};

// At the smallest size the lines are laid out whatever room they take.
TextLayout layOutAt(Tokens tokens, const TextStyle& style, int fontSize, bool smallest, const MeasureText& measure) {
    const int wrapWidth = style.wrap ? style.width : 0;
    Room room{.wrapWidth = wrapWidth,
              .reachAcross = std::max(textReach, style.width),
              .reachDown = std::max(textReach, style.height)};
    if (!smallest) {
        room.width = style.width;
        room.height = style.height;
    }
    LineBreaker breaker(fontSize, room, smallest && wrapWidth > 0, measure);
    TextLayout layout;
    layout.lines = breaker.run(tokens);
    layout.fontSize = fontSize;
    layout.linePitch = static_cast<int>(std::lround(fontSize * linePitchShare));
    for (const TextLine& line : layout.lines) layout.block.width = std::max(layout.block.width, line.width);
    layout.block.height = static_cast<int>(layout.lines.size() - 1) * layout.linePitch + fontSize;
    layout.fits = !breaker.gaveUp && (style.width == 0 || layout.block.width <= style.width) &&
                  (style.height == 0 || layout.block.height <= style.height);
    return layout;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const MeasureText& measure) {
    const std::vector<Token> tokens = tokensOf(text, style.bold);
    const int smallest = std::max(1, static_cast<int>(style.fontSize * smallestShare));
    const int step = std::max(1, style.fontSize / 20);
    for (int size = style.fontSize; size > smallest; size -= step)
        if (TextLayout layout = layOutAt(tokens, style, size, false, measure); layout.fits) return layout;
    return layOutAt(tokens, style, smallest, true, measure);
}
