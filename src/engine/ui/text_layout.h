// Breaks a text into lines and finds the largest font size at which it fits its box. All lengths are pixels.
#pragma once

#include "engine/math/vec2.h"

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int fontSize = 24;
    int width = 0; // 0 is no limit, here and for the height
    int height = 0;
    int outline = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = true;

    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    bool bold = false;
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int fontSize = 0;
    int linePitch = 0;
    PixelSize block;
    // False when it is too large even at the smallest size that is still fair to read.
    bool fits = true;
};

// No screen shows more of one text than this many pixels across or down, or than its box where that is larger, nor a
// line of more characters, so what lies further is left out, also of the judgement whether the text fits. A text of any
// length then costs no more than a screenful.
inline constexpr int textReach = 4096;

using MeasureText = std::function<int(const std::string& text, int fontSize, bool bold)>;

TextLayout layOutText(std::string_view text, const TextStyle& style, const MeasureText& measure);
