#include "engine/ui/text_layout.h"

#include "engine/ui/utf8.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float linePitchShare = 1.25F;
constexpr float smallestShare = 0.55F;

// A word, a blank or a line break, in one weight.
struct Token {
    std::string text;
    bool bold = false;

    bool isWord() const { return text != " " && text != "\n"; }
};

std::vector<Token> tokensOf(std::string_view text, bool allBold) {
    std::vector<Token> tokens;
    bool marked = false;
    while (!text.empty()) {
        if (text.starts_with("[b]") || text.starts_with("[/b]")) {
            marked = text[1] == 'b';
            text.remove_prefix(marked ? 3 : 4);
            continue;
        }
        Token next{std::string(1, text.front()), allBold || marked};
        text.remove_prefix(1);
        if (next.text == "\r") continue;
        if (next.isWord() && !tokens.empty() && tokens.back().isWord() && tokens.back().bold == next.bold)
            tokens.back().text += next.text;
        else
            tokens.push_back(std::move(next));
    }
    return tokens;
}

class LineBreaker {
public:
    LineBreaker(int fontSize, int width, bool splitsWords, const MeasureText& measure)
        : fontSize(fontSize), width(width), splitsWords(splitsWords), measure(measure) {}

    std::vector<TextLine> run(const std::vector<Token>& tokens) {
        for (auto from = tokens.begin(); from != tokens.end();) {
            if (from->text == "\n") {
                lines.emplace_back();
                ++from;
                continue;
            }
            const auto word = std::find_if(from, tokens.end(), [](const Token& token) { return token.text != " "; });
            const auto end = std::find_if_not(word, tokens.end(), std::mem_fn(&Token::isWord));
            if (!tryAppend({from, end}) && word != end) startLineWith({word, end});
            from = end;
        }
        return std::move(lines);
    }

private:
    TextLine extended(TextLine line, const std::vector<Token>& tokens) const {
        for (const Token& token : tokens) {
            if (line.runs.empty() || line.runs.back().bold != token.bold) line.runs.push_back({"", token.bold});
            line.runs.back().text += token.text;
        }
        line.width = 0;
        for (TextRun& run : line.runs) line.width += run.width = measure(run.text, fontSize, run.bold);
        return line;
    }

    bool tryAppend(const std::vector<Token>& tokens) {
        TextLine longer = extended(lines.back(), tokens);
        if (width > 0 && longer.width > width) return false;
        lines.back() = std::move(longer);
        return true;
    }

    void forceOntoNewLine(const std::vector<Token>& tokens) {
        if (!lines.back().runs.empty()) lines.emplace_back();
        lines.back() = extended({}, tokens);
    }

    void startLineWith(const std::vector<Token>& word) {
        forceOntoNewLine(word);
        if (!splitsWords || lines.back().width <= width) return;
        lines.back() = {};
        for (const Token& part : word)
            for (const std::string_view character : splitCharacters(part.text))
                if (const std::vector<Token> one{{std::string(character), part.bold}}; !tryAppend(one))
                    forceOntoNewLine(one);
    }

    int fontSize;
    int width;
    bool splitsWords;
    const MeasureText& measure;
    std::vector<TextLine> lines{1};
};

TextLayout layOutAt(const std::vector<Token>& tokens, const TextStyle& style, int fontSize, bool splitsWords,
                    const MeasureText& measure) {
    TextLayout layout;
    layout.lines = LineBreaker(fontSize, style.wrap ? style.width : 0, splitsWords, measure).run(tokens);
    layout.fontSize = fontSize;
    layout.linePitch = static_cast<int>(std::lround(fontSize * linePitchShare));
    for (const TextLine& line : layout.lines) layout.block.width = std::max(layout.block.width, line.width);
    layout.block.height = static_cast<int>(layout.lines.size() - 1) * layout.linePitch + fontSize;
    layout.fits = (style.width == 0 || layout.block.width <= style.width) &&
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
    return layOutAt(tokens, style, smallest, style.wrap && style.width > 0, measure);
}
