/*
 * Draws fills, sprites and textures through an SDL renderer, and blends straight into the window's
 * surface where the renderer is a software one. Drawing lands on the screen, in `frame` when the
 * whole picture is to be scaled up, or in `small` between `beginZoomed` and `endZoomed`. `scaleUp`
 * decides whether `frame` exists, so it comes before `beginPicture`, and `finishPicture` then
 * shows the result. Direct blending bypasses SDL's own clipping and colour state, so the canvas
 * applies its clip and tint there itself.
 */
#include "engine/render/canvas.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/muted_terminal.h"
#include "engine/render/blending.h"
#include "engine/render/sprite_atlas.h"

#include <SDL_image.h>

#include <array>

namespace {

// Room for the view of a built-up neighbourhood and for the one before it.
constexpr std::size_t pageBudgetBytes = 7 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Texture newTexture(SDL_Renderer* renderer, Uint32 format, int access, PixelSize size) {
    return {{SDL_CreateTexture(renderer, format, access, size.width, size.height), {}}, size};
}

// SDL's pitch counts bytes and the stride counts pixels: a pitch of 400 is a stride of 100. It
// holds only for formats of four bytes a pixel.
PixelRows rowsOf(void* pixels, int pitch) {
    return {static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(sizeof(std::uint32_t))};
}

// The software renderer's lock hands out the texture's own pixels, and they stay where they are.
PixelRows rowsOf(SDL_Texture* texture) {
    // SDL locks only streaming textures, which is why `upload` makes that kind for the software
    // renderer.
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    SDL_UnlockTexture(texture);
    return rowsOf(pixels, pitch);
}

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
    // A length of 1080 at zoom 7 has 154 whole pixels filling 1078, and pixel 154 fills the last
    // 2. When the zoom divides the length evenly, the second strip has no length on the screen and
    // `endZoomed` skips it.
    const int whole = screenLength / zoom;
    return {{{0, whole, 0, whole * zoom}, {whole, 1, whole * zoom, screenLength % zoom}}};
}

} // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Canvas::Canvas(SDL_Renderer* renderer, const SpriteAtlas& sprites)
    : target(renderer), atlas(sprites), software(isSoftware(renderer)), pages(pageBudgetBytes) {}

PixelSize Canvas::size() const {
    if (scaled) return scaled->picture;
    PixelSize pixels;
    SDL_GetRendererOutputSize(target, &pixels.width, &pixels.height);
    return pixels;
}

// Drawing then goes to a picture of that size, which is shown scaled up when it is finished. Its pixels are those of
// a screen of that size, and only the finished picture is scaled, all at once.
void Canvas::scaleUp(std::optional<Letterbox> letterbox) {
    scaled = letterbox;
    if (!scaled) frame = {};
    // The picture is kept as long as its size stays the same, so repeated calls don't create a new
    // texture.
    if (scaled && frame.size != scaled->picture)
        frame = newTexture(target, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, scaled->picture);
}

// Without scaling `frame` holds no texture, and SDL takes a null target for the screen itself.
void Canvas::beginPicture() {
    SDL_SetRenderTarget(target, frame.handle.get());
}

void Canvas::finishPicture() {
    if (scaled) {
        SDL_SetRenderTarget(target, nullptr);
        // Black for the parts of the screen that the placed picture leaves uncovered.
        SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
        SDL_RenderClear(target);
        const SDL_Rect place = toSdl(scaled->placed());
        SDL_RenderCopy(target, frame.handle.get(), nullptr, &place);
    }
    pages.finishPicture();
}

// The rows must follow each other without padding, since the pitch is worked out from the width
// alone.
Texture Canvas::upload(const std::uint32_t* pixels, PixelSize size) const {
    // The software renderer would run-length encode a static texture, and decode it again for every scaled copy.
    const int access = software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    Texture texture = newTexture(target, SDL_PIXELFORMAT_ARGB8888, access, size);
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels, size.width * static_cast<int>(sizeof *pixels));
    return texture;
}

// Makes white pixels with the opacities as their alpha, so that a tint gives them exactly its own
// colour: 128 becomes 0x80ffffff. If the texture can't be locked, the result is empty, and
// `drawPart` draws nothing for it.
Texture Canvas::uploadMask(const std::uint8_t* opacities, PixelSize size) const {
    Texture texture = newTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.handle.get(), nullptr, &pixels, &pitch) != 0) return {};
    for (int y = 0; y < size.height; ++y, opacities += size.width)
        std::transform(opacities, opacities + size.width, rowsOf(pixels, pitch).row(y),
                       [](std::uint32_t opacity) { return opacity << 24 | 0xffffff; });
    SDL_UnlockTexture(texture.handle.get());
    return texture;
}

Texture Canvas::loadPage(int index) const {
    const std::string& file = atlas.pageFiles().at(index);
    const MutedTerminal muted;
    const Surface page(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Other pixel formats are refused because the conversion below writes over its own source,
    // which needs four bytes a pixel on both sides.
    if (!page || page->format->format != SDL_PIXELFORMAT_RGBA32) throw AssetError(file + " is damaged");
    SDL_ConvertPixels(page->w, page->h, SDL_PIXELFORMAT_RGBA32, page->pixels, page->pitch, SDL_PIXELFORMAT_ARGB8888,
                      page->pixels, page->pitch);
    return upload(static_cast<const std::uint32_t*>(page->pixels), {page->w, page->h});
}

// Null tells the caller to go through the renderer: when it isn't a software one, while drawing
// goes to `frame` or `small`, or when the surface has another pixel format. The surface is asked
// for at each use, as SDL's pointer becomes invalid when the window is resized.
SDL_Surface* Canvas::screenInMemory() const {
    if (!software || SDL_GetRenderTarget(target)) return nullptr;
    SDL_Surface* screen = SDL_GetWindowSurface(SDL_RenderGetWindow(target));
    if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888) return nullptr;
    SDL_RenderFlush(target); // what the renderer still holds back belongs underneath
    return screen;
}

// The blending functions check no bounds, so this cut keeps them inside the surface. The result
// may be empty, which callers test for.
PixelRect Canvas::visiblePart(const PixelRect& area, const SDL_Surface& screen) const {
    return area.within(clip.value_or(area)).within({0, 0, screen.w, screen.h});
}

// Kept here as well as in SDL, because direct blending doesn't pass through the renderer's clip.
void Canvas::setClip(const std::optional<PixelRect>& area) {
    clip = area;
    const SDL_Rect pixels = toSdl(area.value_or(PixelRect()));
    SDL_RenderSetClipRect(target, area ? &pixels : nullptr);
}

void Canvas::clear(Color color) {
    SDL_SetRenderDrawColor(target, Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b), 255);
    SDL_RenderClear(target);
}

void Canvas::fill(const PixelRect& area, Color color) {
    if (area.isEmpty() || color.a <= 0) return;
    // Only see-through colours are blended in memory. Opaque ones are plain fills, which the
    // renderer does itself.
    if (const SDL_Surface* screen = color.a < 1 ? screenInMemory() : nullptr) {
        const PixelRect visible = visiblePart(area, *screen);
        if (!visible.isEmpty()) blendColor(rowsOf(screen->pixels, screen->pitch), visible, color);
        return;
    }
    SDL_SetRenderDrawBlendMode(target, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b),
                           Color::toByte(color.a));
    const SDL_Rect rect = toSdl(area);
    SDL_RenderFillRect(target, &rect);
}

void Canvas::draw(const Sprite& sprite, const PixelRect& to, const DrawStyle& style) {
    drawPart(sprite, {0, 0, sprite.width, sprite.height}, to, style);
}

void Canvas::drawPart(const Sprite& sprite, const PixelRect& part, const PixelRect& to, const DrawStyle& style) {
    const Texture& page = pages.get(sprite.page, [&] { return loadPage(sprite.page); });
    // `part` counts from the sprite's corner and must lie within the sprite: further down it is
    // cut only to the page, where other sprites may be next to it.
    drawPart(page, {sprite.x + part.x, sprite.y + part.y, part.width, part.height}, to, style, sprite.opaque);
}

void Canvas::drawPart(const Texture& texture, const PixelRect& part, const PixelRect& to, const DrawStyle& style,
                      bool opaque) {
    const Color& color = style.color;
    const PixelRect from = part.within(texture.whole());
    if (!texture || color.a <= 0 || from.isEmpty() || to.isEmpty()) return;

    SDL_Texture* handle = texture.handle.get();
    // `blendPicture` can stretch, flip and tint but not rotate, so rotated pictures go through the
    // renderer.
    if (const SDL_Surface* screen = style.rotation == 0 ? screenInMemory() : nullptr) {
        const PixelRect visible = visiblePart(to, *screen);
        if (visible.isEmpty()) return;
        return blendPicture(rowsOf(screen->pixels, screen->pitch), visible, rowsOf(handle),
                            {from, to, style.flipX, style.flipY}, color);
    }
    // A texture keeps its colour, alpha and blend mode between draws, so all three are set each
    // time, or the last draw's would show through.
    SDL_SetTextureColorMod(handle, Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b));
    SDL_SetTextureAlphaMod(handle, Color::toByte(color.a));
    const bool covers = opaque && color.a >= 1 && style.rotation == 0;
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect source = toSdl(from);
    const SDL_Rect place = toSdl(to);
    const int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise, so the minus sign makes positive rotations go anticlockwise. The null
    // centre means the middle of `place`.
    SDL_RenderCopyEx(target, handle, &source, &place, -style.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// The texture is reused while the size stays the same. It has to cover the screen's size divided
// by the zoom, rounded up, because `endZoomed` also reads the pixel that the edge cuts.
void Canvas::beginZoomed(PixelSize size) {
    if (!small || size != small.size)
        small = newTexture(target, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size);
    SDL_SetRenderTarget(target, small.handle.get());
}

void Canvas::endZoomed(int zoom) {
    // Has to come before `size()`: while a target is set, SDL reports that target's size as the
    // output size, here that of `small`.
    SDL_SetRenderTarget(target, frame.handle.get());
    const PixelSize screen = size();
    for (const Strip& row : stripsOf(screen.height, zoom)) {
        for (const Strip& column : stripsOf(screen.width, zoom)) {
            const SDL_Rect from{column.from, row.from, column.fromLength, row.fromLength};
            const SDL_Rect to{column.to, row.to, column.toLength, row.toLength};
            if (!SDL_RectEmpty(&to)) SDL_RenderCopy(target, small.handle.get(), &from, &to);
        }
    }
}
