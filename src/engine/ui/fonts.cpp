/*
 * Measures and rasterises text with SDL_ttf in two weights. layOut lends layOutText a callback
 * that measures one run at a given size, and render stamps the runs of the finished layout into a
 * single coverage mask. Both share one open font for each weight, whose size changes on demand, so
 * a font taken from atSize holds that size only until the next call with another.
 */
#include "engine/ui/fonts.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"

#include <SDL_ttf.h>

#include <cmath>
#include <utility>

namespace {

// A line's baseline lies this share of the font size below its top, which centres capitals in it.
constexpr float baselineShare = 0.85F;

} // namespace

// One weight, open once and set to each size in turn. Texts are kept as pictures, so glyphs need not be.
class Fonts::Face {
public:
    explicit Face(const std::string& path) : file(readAsset(path)) {
        TTF_Init();
        font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, currentSize);
        if (!font) throw AssetError(path + " is damaged");
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* atSize(int size) {
        // The exchange stores the new size and compares the old one, as changing size makes
        // SDL_ttf drop its cached glyphs.
        if (std::exchange(currentSize, size) != size) TTF_SetFontSize(font, size);
        return font;
    }

private:
    // The open font reads from these bytes without a copy, so they must stay unchanged until
    // TTF_CloseFont has run.
    std::string file;
    TTF_Font* font = nullptr;
    int currentSize = TextStyle().fontSize;
};

Fonts::Fonts(const std::string& assetFolder)
    : mediumFace(std::make_unique<Face>(assetFolder + "/fonts/Quicksand-Medium.ttf")),
      boldFace(std::make_unique<Face>(assetFolder + "/fonts/Quicksand-Bold.ttf")) {}

Fonts::~Fonts() = default;

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style) {
    return layOutText(text, style, [this](const std::string& run, int size, bool bold) {
        int width = 0;
        TTF_SizeUTF8(face(bold).atSize(size), run.c_str(), &width, nullptr);
        return width;
    });
}

Coverage Fonts::render(const TextLayout& layout, TextAlign align, int margin) {
    Coverage result({layout.block.width + 2 * margin, layout.block.height + 2 * margin});
    // With a margin of 5 and a font size of 20 the first baseline is 5 + 17 = 22.
    int baseline = margin + static_cast<int>(std::lround(layout.fontSize * baselineShare));
    for (const TextLine& line : layout.lines) {
        // The alignment counts as 0, 1 or 2 halves of the free room: a line of 60 in a block of
        // 100 starts 0, 20 or 40 after the margin.
        int left = margin + (layout.block.width - line.width) * static_cast<int>(align) / 2;
        for (const TextRun& run : line.runs) {
            stamp(run, layout.fontSize, left, baseline, result);
            left += run.width;
        }
        baseline += layout.linePitch;
    }
    return result;
}

void Fonts::stamp(const TextRun& run, int size, int left, int baseline, Coverage& target) {
    TTF_Font* font = face(run.bold).atSize(size);
    // A shaded surface's palette indices are the coverage itself.
    SDL_Surface* glyphs = TTF_RenderUTF8_Shaded(font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!glyphs) return;
    // The surface's top lies one ascent above the baseline, so runs of both weights stand on the
    // same line.
    const int top = baseline - TTF_FontAscent(font);
    for (int y = 0; y < glyphs->h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width.
        const auto* row = static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        target.cover(left, top + y, row, glyphs->w);
    }
    SDL_FreeSurface(glyphs);
}
