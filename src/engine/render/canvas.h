// Draws sprites through the window's renderer, in pixels from the top left corner. Atlas pages become textures when
// they are first drawn from.
#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class SpriteAtlas;

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DrawStyle {
    Color color;
    bool flipX = false;
    bool flipY = false;
    float rotation = 0; // degrees counter-clockwise, about the middle
};

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

class Canvas {
public:
    Canvas(SDL_Renderer* renderer, const SpriteAtlas& sprites);

    SDL_Renderer* renderer() const { return target; }
    PixelSize size() const;
    // Throws AssetError when the page's file is missing or damaged.
    SDL_Texture* page(int index);

    void clear(Color color);
    void draw(const Sprite& sprite, const PixelRect& to, const DrawStyle& style = {});
    // Draws only `part`, which is measured from the top left corner of the sprite's picture.
    void drawPart(const Sprite& sprite, const PixelRect& part, const PixelRect& to, const DrawStyle& style = {});

    // Between these two calls drawing goes to a small picture of that size, which is then shown `zoom` times as large.
    // The world is drawn so: every pixel stays square, and there are far fewer of them to blend.
    void beginZoomed(PixelSize size);
    void endZoomed(int zoom);

private:
    SDL_Renderer* target;
    const SpriteAtlas& atlas;
    std::vector<Texture> pages;
    Texture small;
    PixelSize smallSize;
};
