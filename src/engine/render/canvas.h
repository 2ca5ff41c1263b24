// Draws through the window's renderer, in pixels from the top left corner. An atlas page becomes a texture when it is
// first drawn from, and goes again when others have been needed more recently.
#pragma once

#include "engine/math/color.h"
#include "engine/render/letterbox.h"
#include "engine/render/recent_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <optional>

struct SDL_Renderer;
struct SDL_Surface;
class SpriteAtlas;

struct DrawStyle {
    Color color;
    bool flipX = false;
    bool flipY = false;
    float rotation = 0; // degrees counter-clockwise, about the middle
};

class Canvas {
public:
    Canvas(SDL_Renderer* renderer, const SpriteAtlas& sprites);

    PixelSize size() const;
    // From rows of 0xAARRGGBB.
    Texture upload(const std::uint32_t* pixels, PixelSize size) const;
    // A white picture, from rows of opacities.
    Texture uploadMask(const std::uint8_t* opacities, PixelSize size) const;

    void setClip(const std::optional<PixelRect>& area);
    void clear(Color color);
    void fill(const PixelRect& area, Color color);
    // Drawing a sprite throws AssetError when its page's file is missing or damaged.
    void draw(const Sprite& sprite, const PixelRect& to, const DrawStyle& style = {});
    // Draws only `part`, which is measured from the top left corner of the sprite's picture.
    void drawPart(const Sprite& sprite, const PixelRect& part, const PixelRect& to, const DrawStyle& style = {});
    // A part that is known to be opaque is copied instead of blended.
    void drawPart(const Texture& texture, const PixelRect& part, const PixelRect& to, const DrawStyle& style,
                  bool opaque = false);

    // Between these two calls drawing goes to a small picture of that size, which is then shown `zoom` times as large.
    // The world is drawn so: every pixel stays square, and there are far fewer of them to blend.
    void beginZoomed(PixelSize size);
    void endZoomed(int zoom);

    // With a letterbox, the picture is drawn at a size of its own and then scaled up to fill the screen.
    void scaleUp(std::optional<Letterbox> letterbox);
    void beginPicture();
    void finishPicture();

private:
    Texture loadPage(int index) const;
    // Null unless drawing now goes to a screen in memory, which can be blended into directly.
    SDL_Surface* screenInMemory() const;
    PixelRect visiblePart(const PixelRect& area, const SDL_Surface& screen) const;

    SDL_Renderer* target;
    const SpriteAtlas& atlas;
    bool software;
    RecentCache<int, Texture> pages;
    Texture small;
    std::optional<Letterbox> scaled;
    Texture frame;
    std::optional<PixelRect> clip;
};
