// What widgets draw with. Texts and the corners of skins are rasterised at their final size when first needed and kept
// for as long as they stay in use.
#pragma once

#include "engine/ui/fonts.h"
#include "engine/ui/placement.h"
#include "engine/ui/recent_cache.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/skin_shape.h"

// White shapes, tinted as they are drawn, each a margin larger than the block of lines.
struct TextPicture {
    Texture face;
    Texture rim;
    PixelSize block;
    int margin = 0;

    std::size_t cost() const {
        return static_cast<std::size_t>(block.width + 2 * margin) * (block.height + 2 * margin) * (rim ? 8 : 4);
    }
};

class Painter {
public:
    explicit Painter(const std::string& assetFolder);

    Fonts& fonts() { return typeface; }

    void begin(Canvas& canvas, const ScreenLayout& screen);
    Canvas& canvas() const { return *target; }
    const ScreenLayout& screen() const { return layout; }

    void setClip(const std::optional<Rect>& area);
    // Whether anything is left to draw in.
    bool narrowClip(const Rect& area);

    void fill(const PixelRect& area, Color color);
    void drawSkin(const Skin& skin, const Placement& place, ButtonState state);
    const TextPicture& text(const std::string& words, const TextStyle& style);
    void drawMask(const Texture& mask, const PixelRect& to, Color color);

private:
    struct Corners {
        Texture texture;

        static std::size_t cost() { return 1; }
    };

    void drawCorners(const SkinShape& shape, const PixelRect& box, Color tint);
    void copy(const Texture& texture, const PixelRect* from, const PixelRect& to, Color tint);
    Texture upload(const std::vector<std::uint32_t>& pixels, PixelSize size) const;
    Texture upload(const Coverage& coverage) const;

    Fonts typeface;
    Canvas* target = nullptr;
    ScreenLayout layout;
    std::optional<Rect> clip;
    RecentCache<std::pair<std::string, TextStyle>, TextPicture> texts;
    RecentCache<SkinShape, Corners> corners;
};
