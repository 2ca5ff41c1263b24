// A widget that shows UTF-8 text, which wraps at the widget's width and shrinks until it fits the widget's size. What
// stands between "[b]" and "[/b]" is bold. Along an axis without a size the text takes the room it needs.
//
// Scene fields besides a widget's: `text`, `fontSize`, `bold`, `align` (left, center or right), `valign` (top, middle
// or bottom), `wrap`, `shadowColor` and `outlineColor`.
#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

#include <array>
#include <string>

class Label : public Widget {
public:
    enum class Level { Top, Middle, Bottom };

    const std::string& text() const { return words; }
    void setText(std::string text) { words = std::move(text); }
    // A bar after the text, for typing.
    void setCaretShown(bool shown) { caret = shown; }

    // How it is set at that many pixels to a unit.
    TextStyle styleAt(float pixelsPerUnit) const;

private:
    void configure(Fields& fields) override;
    void draw(Painter& painter, const Placement& place) const override;

    std::string words;
    float fontSize = 24;
    bool bold = false;
    bool wrap = true;
    bool caret = false;
    TextAlign align = TextAlign::Center;
    Level valign = Level::Middle;
    Color shadowColor{0, 0, 0, 0};
    Color outlineColor{0, 0, 0, 0};
};

constexpr std::array<std::string_view, 3> enumNames(TextAlign) {
    return {"left", "center", "right"};
}

constexpr std::array<std::string_view, 3> enumNames(Label::Level) {
    return {"top", "middle", "bottom"};
}
