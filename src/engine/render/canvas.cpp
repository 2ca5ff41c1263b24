#include "engine/render/canvas.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/muted_terminal.h"
#include "engine/render/sprite_atlas.h"

#include <SDL_image.h>

#include <array>

namespace {

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// A run of pixels of the small picture and the run of screen pixels it fills.
struct Strip {
    int from, fromLength, to, toLength;
};

// The pixels that fit the screen whole, and the last one, which the screen's edge cuts. Scaling them apart spares the
// software renderer a slow clipped stretch.
std::array<Strip, 2> stripsOf(int screenLength, int zoom) {
    const int whole = screenLength / zoom;
    return {{{0, whole, 0, whole * zoom}, {whole, 1, whole * zoom, screenLength % zoom}}};
}

} // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Canvas::Canvas(SDL_Renderer* renderer, const SpriteAtlas& sprites)
    : target(renderer), atlas(sprites), pages(sprites.pageFiles().size()) {}

PixelSize Canvas::size() const {
    PixelSize pixels;
    SDL_GetRendererOutputSize(target, &pixels.width, &pixels.height);
    return pixels;
}

SDL_Texture* Canvas::page(int index) {
    Texture& texture = pages.at(index);
    if (texture) return texture.get();

    const std::string& file = atlas.pageFiles()[index];
    const MutedTerminal muted;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) throw AssetError("cannot read the picture " + file);
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // Not "static": the software renderer would run-length encode the page and decode it again for every scaled copy.
    texture.reset(
        SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h));
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    SDL_FreeSurface(pixels);
    return texture.get();
}

void Canvas::clear(Color color) {
    SDL_SetRenderDrawColor(target, Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b), 255);
    SDL_RenderClear(target);
}

void Canvas::draw(const Sprite& sprite, const PixelRect& to, const DrawStyle& style) {
    drawPart(sprite, {0, 0, sprite.width, sprite.height}, to, style);
}

void Canvas::drawPart(const Sprite& sprite, const PixelRect& part, const PixelRect& to, const DrawStyle& style) {
    const Color& color = style.color;
    if (color.a <= 0 || to.width <= 0 || to.height <= 0) return;

    SDL_Texture* texture = page(sprite.page);
    SDL_SetTextureColorMod(texture, Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b));
    SDL_SetTextureAlphaMod(texture, Color::toByte(color.a));
    const bool covers = sprite.opaque && color.a >= 1 && style.rotation == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    const SDL_Rect from{sprite.x + part.x, sprite.y + part.y, part.width, part.height};
    const SDL_Rect place = toSdl(to);
    const int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(target, texture, &from, &place, -style.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Canvas::beginZoomed(PixelSize size) {
    if (!small || size != smallSize) {
        small.reset(
            SDL_CreateTexture(target, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        smallSize = size;
    }
    SDL_SetRenderTarget(target, small.get());
}

void Canvas::endZoomed(int zoom) {
    SDL_SetRenderTarget(target, nullptr);
    const PixelSize screen = size();
    for (const Strip& row : stripsOf(screen.height, zoom)) {
        for (const Strip& column : stripsOf(screen.width, zoom)) {
            const SDL_Rect from{column.from, row.from, column.fromLength, row.fromLength};
            const SDL_Rect to{column.to, row.to, column.toLength, row.toLength};
            if (!SDL_RectEmpty(&to)) SDL_RenderCopy(target, small.get(), &from, &to);
        }
    }
}
