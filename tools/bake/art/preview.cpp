/*
 * Draws the sprites whose names match the given patterns and writes them to one PNG. `previewArt`
 * collects the cards and the mistakes, `captioned` puts names under the sprites, and `sheetOf`
 * packs the cards on shelves over a ground. Mistakes go to stderr, and the sprites that did draw
 * are still shown.
 */
#include "bake/art/art_folder.h"
#include "bake/art/bake_art.h"
#include "bake/art/brushes.h"
#include "bake/art/lettering.h"
#include "bake/art/sheets.h"
#include "bake/art/values.h"
#include "bake/content_error.h"
#include "engine/platform/parsing.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace bake {

namespace {

using namespace art;

// Divided by the zoom to get the width in art pixels: at a zoom of 4 the shelves are 400 wide.
constexpr int sheetWidth = 1600; // in the image's pixels
constexpr int margin = 2;

// The sprite at the origin with its name under it, broken at underscores to keep to about the sprite's width.
Picture captioned(DrawnSprite sprite, const Palette& palette) {
    Picture& card = sprite.picture;
    // Cards have to start at the origin, since `sheetOf` later moves each by the position of its
    // shelf slot.
    card.move({-card.bounds().x, -card.bounds().y});
    // Fixed before the caption is laid, which may widen the card.
    const int width = std::max(card.bounds().width, 24);
    Point pen{0, card.bounds().height + 1};
    for (const std::string_view word : split(sprite.name, "_")) {
        Picture letters = lettering(word, palette.color("ink0"));
        // A word wraps only when something stands before it, so one that is too long gets a line
        // to itself. Lines are 6 apart: five for the letters and one between.
        if (pen.x > 0 && pen.x + letters.bounds().width > width) pen = {0, pen.y + 6};
        letters.move(pen);
        // A translucent plate behind the word, laid first so that the letters stay on top of it.
        card.lay(rectangle(letters.bounds(), palette.color("stone3/0.45"), 0), palette);
        card.lay(letters, palette);
        pen.x += letters.bounds().width + 3;
    }
    // `card` is a reference into `sprite`, so without the move the return would copy the picture.
    return std::move(card);
}

// A sprite of that name is tiled; any other name is read as a colour.
Picture groundOf(const Box& box, const std::string& ground, const Library& library) {
    const SpriteRecipe* tile = library.findSprite(ground);
    return tile ? tiled(box, library.draw(*tile).picture, 0) : rectangle(box, library.palette().color(ground), 0);
}

Picture sheetOf(std::vector<Picture>& cards, const ArtPreview& preview, const Library& library) {
    // Bare output is the first match by itself, without ground or margins. `cards` must not be
    // empty here.
    if (preview.bare) return cards.front();
    Shelves shelves(sheetWidth / preview.zoom);
    // Each slot includes a margin to the right and below; the `grown` box adds one around the
    // whole sheet.
    for (Picture& card : cards) card.move(shelves.place(card.bounds().width + margin, card.bounds().height + margin));
    Picture sheet = groundOf(shelves.used().grown(margin), preview.ground, library);
    const Palette& palette = library.palette();
    for (const Picture& card : cards)
        card.bounds().forEach([&](int x, int y) {
            // As the game shows it: shadows become paint, and shading that found nothing to shade is gone.
            const std::uint32_t argb = palette.toArgb(card.at(x, y));
            // A transparent result has alpha 0, and `blend` then keeps the painted ground.
            const Pixel shown{argb & 0xffffff, Pixel::Kind::Paint, static_cast<std::uint8_t>(argb >> 24)};
            sheet.set(x, y, palette.blend(sheet.at(x, y), shown));
        });
    return sheet;
}

} // namespace

bool previewArt(const ArtPreview& preview) {
    const Library library = readArtFolder(preview.sources);
    // A copy, so that mistakes made while drawing can join those from loading.
    std::vector<std::string> mistakes = library.mistakes();
    const std::vector<std::string> patterns = itemsOf(preview.patterns);

    std::vector<Picture> cards;
    for (const SpriteRecipe& recipe : library.sprites()) {
        const auto matches = [&](const std::string& glob) {
            // Shell-style wildcards; `fnmatch` returns 0 for a match.
            return fnmatch(glob.c_str(), recipe.name.c_str(), 0) == 0;
        };
        if (std::none_of(patterns.begin(), patterns.end(), matches)) continue;
        // A sprite that fails is left out and the rest go on.
        try {
            DrawnSprite drawn = library.draw(recipe);
            cards.push_back(preview.bare ? std::move(drawn.picture) : captioned(std::move(drawn), library.palette()));
        } catch (const ContentError& mistake) {
            mistakes.emplace_back(mistake.what());
        }
    }
    if (cards.empty()) mistakes.push_back("no sprite to show for " + preview.patterns);

    // A mistake in a shape comes up once for every sprite that uses it.
    std::set<std::string> places;
    // The text up to the first space serves as the key, so messages that begin with the same place
    // print once. The return value still depends on the full list.
    for (const std::string& mistake : mistakes)
        if (places.insert(mistake.substr(0, mistake.find(' '))).second) fmt::print(stderr, "{}\n", mistake);
    if (!cards.empty())
        writePng(std::filesystem::absolute(preview.output), sheetOf(cards, preview, library), library.palette(),
                 preview.zoom);
    return mistakes.empty();
}

} // namespace bake
