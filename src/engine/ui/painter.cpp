#include "engine/ui/painter.h"

#include <SDL_render.h>

namespace {

constexpr std::size_t textBudgetBytes = 48 << 20;
constexpr std::size_t mostSkinShapes = 256;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Color tinted(std::uint32_t argb, Color tint) {
    const Color color = unpackColor(argb);
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace

Painter::Painter(const std::string& assetFolder)
    : typeface(assetFolder), texts(textBudgetBytes), corners(mostSkinShapes) {}

void Painter::begin(Canvas& canvas, const ScreenLayout& screen) {
    target = &canvas;
    layout = screen;
}

void Painter::setClip(const std::optional<Rect>& area) {
    if (std::exchange(clip, area) == area) return;
    const SDL_Rect pixels = toSdl(layout.toPixels(area.value_or(Rect())));
    SDL_RenderSetClipRect(target->renderer(), area ? &pixels : nullptr);
}

bool Painter::narrowClip(const Rect& area) {
    setClip(intersection(clip.value_or(area), area));
    const PixelRect left = layout.toPixels(*clip);
    return left.width > 0 && left.height > 0;
}

void Painter::drawSkin(const Skin& skin, const Placement& place, ButtonState state) {
    PixelRect box = layout.toPixels(place.rect);
    if (box.width <= 0 || box.height <= 0) return;
    const SkinShape shape = SkinShape::of(skin, state, layout.scale() * std::abs(place.scale.y), box);
    const Color face = tinted(shape.fill, place.color);
    const Color rim = tinted(shape.rim, place.color);
    const int radius = shape.radius;
    const int line = shape.outline;
    const int foot = line + shape.drop;

    const int middle = box.width - 2 * radius;
    fill({box.x + radius, box.y, middle, line}, rim);
    fill({box.x + radius, box.y + line, middle, box.height - line - foot}, face);
    fill({box.x + radius, box.y + box.height - foot, middle, foot}, rim);

    const int side = box.height - 2 * radius - shape.drop;
    fill({box.x, box.y + radius, line, side}, rim);
    fill({box.x + line, box.y + radius, radius - line, side}, face);
    fill({box.x + box.width - radius, box.y + radius, radius - line, side}, face);
    fill({box.x + box.width - line, box.y + radius, line, side}, rim);

    if (radius > 0) drawCorners(shape, box, place.color);
}

void Painter::drawCorners(const SkinShape& shape, const PixelRect& box, Color tint) {
    const int radius = shape.radius;
    const int lower = radius + shape.drop;
    const auto rasterise = [&] { return Corners{upload(shape.cornerPixels(), {2 * radius, radius + lower})}; };
    const Texture& texture = corners.get(shape, rasterise).texture;
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const PixelRect from{right ? radius : 0, bottom ? radius : 0, radius, bottom ? lower : radius};
            const PixelRect to{right ? box.x + box.width - radius : box.x, bottom ? box.y + box.height - lower : box.y,
                               from.width, from.height};
            copy(texture, &from, to, tint);
        }
    }
}

const TextPicture& Painter::text(const std::string& words, const TextStyle& style) {
    return texts.get({words, style}, [&] {
        const TextLayout lines = typeface.layOut(words, style);
        const int margin = lines.fontSize / 5 + style.outline + 1;
        const Coverage coverage = typeface.render(lines, style.align, margin);
        return TextPicture{upload(coverage), style.outline > 0 ? upload(coverage.grown(style.outline)) : nullptr,
                           lines.block, margin};
    });
}

void Painter::drawMask(const Texture& mask, const PixelRect& to, Color color) {
    if (to.width > 0) copy(mask, nullptr, to, color);
}

void Painter::fill(const PixelRect& area, Color color) {
    if (area.width <= 0 || area.height <= 0 || color.a <= 0) return;
    SDL_Renderer* renderer = target->renderer();
    SDL_SetRenderDrawBlendMode(renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Color::toByte(color.r), Color::toByte(color.g), Color::toByte(color.b),
                           Color::toByte(color.a));
    const SDL_Rect rect = toSdl(area);
    SDL_RenderFillRect(renderer, &rect);
}

void Painter::copy(const Texture& texture, const PixelRect* from, const PixelRect& to, Color tint) {
    SDL_SetTextureColorMod(texture.get(), Color::toByte(tint.r), Color::toByte(tint.g), Color::toByte(tint.b));
    SDL_SetTextureAlphaMod(texture.get(), Color::toByte(tint.a));
    const SDL_Rect source = toSdl(from ? *from : PixelRect());
    const SDL_Rect place = toSdl(to);
    SDL_RenderCopy(target->renderer(), texture.get(), from ? &source : nullptr, &place);
}

Texture Painter::upload(const std::vector<std::uint32_t>& pixels, PixelSize size) const {
    Texture texture(SDL_CreateTexture(target->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      size.width, size.height));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), size.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

Texture Painter::upload(const Coverage& coverage) const {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(coverage.values.size());
    for (const std::uint32_t value : coverage.values) pixels.push_back(value << 24 | 0xffffff);
    return upload(pixels, coverage.size);
}
