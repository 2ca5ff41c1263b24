// What widgets draw with. Texts and the corners of skins are rasterised at their final size when first needed and kept
// for as long as they stay in use.
#pragma once

#include "engine/render/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/placement.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/skin_shape.h"

// White shapes, tinted as they are drawn, each a margin larger than the block of lines.
struct TextPicture {
    Texture face;
    Texture rim;
    PixelSize block;
    int margin = 0;

    std::size_t cost() const { return face.cost() + rim.cost(); }
};

class Painter {
public:
    explicit Painter(const std::string& assetFolder);

    Fonts& fonts() { return typeface; }

    void begin(Canvas& canvas, const ScreenLayout& screen);
    void finish();
    Canvas& canvas() const { return *target; }
    const ScreenLayout& screen() const { return layout; }

    void setClip(const std::optional<Rect>& area);
    // Whether anything is left to draw in.
    bool narrowClip(const Rect& area);

    void fill(const PixelRect& area, Color color) { target->fill(area, color); }
    void drawSkin(const Skin& skin, const Placement& place, ButtonState state);
    const TextPicture& text(const std::string& words, const TextStyle& style);
    void drawMask(const Texture& mask, const PixelRect& to, Color color);

private:
    void drawCorners(const SkinShape& shape, const PixelRect& box, Color tint);

    Fonts typeface;
    Canvas* target = nullptr;
    ScreenLayout layout;
    std::optional<Rect> clip;
    RecentCache<std::pair<std::string, TextStyle>, TextPicture> texts;
    RecentCache<SkinShape, Texture> corners;
};
