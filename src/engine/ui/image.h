// A widget that shows a sprite or a skin, by name. Without a `size` a sprite takes `pixelScale` units (3) to a pixel.
// The object's scale applies; its rotation turns a sprite; its turn narrows it and its children, as a card turns.
//
// Scene fields besides a widget's: `sprite`, `fit`, `pixelScale`, `border` (the pixels of a sliced sprite's rim),
// `fill` (0 to 1) and `fillFrom` (left, right, bottom or top).
#pragma once

#include "engine/ui/skins.h"
#include "engine/ui/widget.h"

#include <array>
#include <string>

class Image : public Widget {
public:
    enum class Fit {
        Pixels,  // as large as fits whole, at a whole number of screen pixels to a pixel where that costs little
        Stretch, // exactly the widget's rectangle, for pieces that must meet
        Cover,   // fills the rectangle in proportion and is cut off at its edges
        Sliced,  // the corners keep their size and the rest stretches
        Tiled,
    };
    enum class FillFrom { Left, Right, Bottom, Top };

    const std::string& spriteName() const { return name; }
    // A name that is neither sprite nor skin is logged and shows nothing.
    void setSprite(std::string_view spriteName);

    float fillAmount() const { return fill; }
    void setFillAmount(float amount);

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    Vec2 naturalSize() const override;
    void draw(Painter& painter, const Placement& place) const override;
    void drawSprite(Painter& painter, const Sprite& sprite, const Placement& place) const;
    Rect filledPart(const Rect& whole) const;

    std::string name;
    Picture picture;
    Fit fit = Fit::Pixels;
    FillFrom fillFrom = FillFrom::Left;
    float pixelScale = 3;
    float fill = 1;
    int border = 0;
};

constexpr std::array<std::string_view, 5> enumNames(Image::Fit) {
    return {"pixels", "stretch", "cover", "sliced", "tiled"};
}

constexpr std::array<std::string_view, 4> enumNames(Image::FillFrom) {
    return {"left", "right", "bottom", "top"};
}
