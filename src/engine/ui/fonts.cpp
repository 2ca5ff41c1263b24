#include "engine/ui/fonts.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"

#include <SDL_ttf.h>

#include <cmath>

namespace {

constexpr std::size_t mostOpenFaces = 64;
// A line's baseline lies this share of the font size below its top, which centres capitals in it.
constexpr float baselineShare = 0.85F;

} // namespace

struct Fonts::Face {
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font;
};

Fonts::Fonts(const std::string& assetFolder)
    : mediumFile(readAsset(assetFolder + "/fonts/Quicksand-Medium.ttf")),
      boldFile(readAsset(assetFolder + "/fonts/Quicksand-Bold.ttf")) {
    TTF_Init();
    for (const bool bold : {false, true}) face(TextStyle().fontSize, bold);
}

Fonts::~Fonts() {
    faces.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(int size, bool bold) {
    if (const auto found = faces.find({size, bold}); found != faces.end()) return *found->second;
    if (faces.size() >= mostOpenFaces) faces.clear();

    const std::string& file = bold ? boldFile : mediumFile;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size);
    if (!font) throw AssetError("the font files are damaged");
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return *(faces[{size, bold}] = std::make_unique<Face>(Face{{font, TTF_CloseFont}}));
}

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style) {
    return layOutText(text, style, [this](const std::string& run, int size, bool bold) {
        int width = 0;
        TTF_SizeUTF8(face(size, bold).font.get(), run.c_str(), &width, nullptr);
        return width;
    });
}

Coverage Fonts::render(const TextLayout& layout, TextAlign align, int margin) {
    Coverage result({layout.block.width + 2 * margin, layout.block.height + 2 * margin});
    int baseline = margin + static_cast<int>(std::lround(layout.fontSize * baselineShare));
    for (const TextLine& line : layout.lines) {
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
    TTF_Font* font = face(size, run.bold).font.get();
    // A shaded surface's palette indices are the coverage itself.
    SDL_Surface* glyphs = TTF_RenderUTF8_Shaded(font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255});
    if (!glyphs) return;
    const int top = baseline - TTF_FontAscent(font);
    for (int y = 0; y < glyphs->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        target.cover(left, top + y, row, glyphs->w);
    }
    SDL_FreeSurface(glyphs);
}
