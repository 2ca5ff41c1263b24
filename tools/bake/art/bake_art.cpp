/*
 * Draws the sprites of an art folder, packs them into PNG pages and writes the index that tells
 * where each one lies. Sprites are grouped into one batch per source file, and worker threads each
 * take whole batches, so a batch's fields need no lock. The results are joined afterwards in batch
 * order, which keeps the index independent of thread timing. Mistakes are gathered along the way
 * and thrown together, before the index is written or old pages are removed.
 */
#include "bake/art/bake_art.h"

#include "bake/art/art_folder.h"
#include "bake/art/sheets.h"
#include "bake/content_error.h"
#include "bake/source_files.h"
#include "engine/render/sprite_atlas.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <span>
#include <thread>
#include <utility>

namespace bake {

namespace {

using namespace art;
namespace fs = std::filesystem;

// Small, so that the game can read one in a millisecond and holds little that it doesn't draw.
constexpr int pageSide = 256;
// Further mistakes are left out of the message without a note.
constexpr std::size_t mostMistakesShown = 20;

// The sprites of one source file, which share pages.
struct Batch {
    // Also the start of its page names, so two batches with one name would write to the same
    // files.
    std::string name;
    std::vector<const SpriteRecipe*> recipes = {};

    // This batch's part of the index: an "@" line for each page, followed by the lines of the
    // sprites on it.
    std::string index = {};
    std::vector<std::string> pages = {};
    std::vector<std::string> mistakes = {};
};

// Needs the sprites of one file to stand together in the library's list. The batches point into
// that list, so the library must outlive them.
std::vector<Batch> batchesOf(const Library& library) {
    std::vector<Batch> batches;
    const ArtFile* file = nullptr;
    for (const SpriteRecipe& recipe : library.sprites()) {
        // The exchange stores the new file and compares the old one. The first recipe differs from
        // null and so opens the first batch, which back() below needs.
        if (std::exchange(file, recipe.file) != recipe.file) {
            const fs::path source = file->name;
            // A file plants/oak.art gives "plants-oak". Folders further up are dropped, so names
            // can clash; bakeArt checks for that.
            batches.push_back({source.parent_path().filename().string() + '-' + source.stem().string()});
        }
        batches.back().recipes.push_back(&recipe);
    }
    return batches;
}

// Pivot and body are written relative to the picture's top left corner: with the corner at x -8, a
// pivot at x 0 becomes 8. Call it before the picture is moved to its place on the page, since the
// move leaves pivot and body behind.
std::string indexLine(const DrawnSprite& sprite, Point place) {
    const Box& whole = sprite.picture.bounds();
    const Box& body = sprite.body;
    bool opaque = true;
    whole.forEach([&](int x, int y) {
        const Pixel pixel = sprite.picture.at(x, y);
        opaque = opaque && pixel.isPaint() && pixel.alpha == 255;
    });
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {:d}\n", sprite.name, place.x, place.y, whole.width,
                       whole.height, sprite.pivot.x - whole.x, sprite.pivot.y - whole.y, body.x - whole.x,
                       body.y - whole.y, body.width, body.height, opaque);
}

// Fills one page from the front of the list, and returns the rest.
std::span<DrawnSprite> writePage(Batch& batch, std::span<DrawnSprite> sprites, const Palette& palette,
                                 const fs::path& folder) {
    batch.pages.push_back(fmt::format("{}-{}.png", batch.name, batch.pages.size()));
    batch.index += fmt::format("@ {}\n", batch.pages.back());

    Shelves shelves(pageSide);
    std::vector<Point> places;
    Box used;
    for (const DrawnSprite& sprite : sprites) {
        // A pixel's gap keeps neighbours out of a sprite that is stretched or turned.
        const Point place = shelves.place(sprite.picture.bounds().width + 1, sprite.picture.bounds().height + 1);
        // A sprite at the top of the page is accepted however tall it is. Otherwise one taller
        // than a page would never be placed, and the loop in bakeBatch wouldn't end.
        if (place.y > 0 && shelves.used().height > pageSide) break;
        places.push_back(place);
        // Taken after the test, so a sprite that is turned away doesn't enlarge the page.
        used = shelves.used();
    }

    Picture page(used);
    for (std::size_t i = 0; i < places.size(); ++i) {
        batch.index += indexLine(sprites[i], places[i]);
        Picture& picture = sprites[i].picture;
        picture.move({places[i].x - picture.bounds().x, places[i].y - picture.bounds().y});
        page.lay(picture, palette);
    }
    writePng(folder / batch.pages.back(), page, palette);
    return sprites.subspan(places.size());
}

void bakeBatch(Batch& batch, const Library& library, const fs::path& folder) {
    std::vector<DrawnSprite> sprites;
    for (const SpriteRecipe* recipe : batch.recipes) {
        // A sprite that fails is noted and skipped, so one run reports the mistakes of the others
        // too.
        try {
            sprites.push_back(library.draw(*recipe));
        } catch (const ContentError& mistake) {
            batch.mistakes.emplace_back(mistake.what());
        }
    }
    // Tallest first, so that neighbours on a shelf waste little height. The stable sort keeps
    // sprites of equal height in source order, and the pages come out the same each time.
    std::stable_sort(sprites.begin(), sprites.end(), [](const DrawnSprite& a, const DrawnSprite& b) {
        return a.picture.bounds().height > b.picture.bounds().height;
    });
    for (std::span<DrawnSprite> rest = sprites; !rest.empty();)
        rest = writePage(batch, rest, library.palette(), folder);
}

void bakeSideBySide(std::vector<Batch>& batches, const Library& library, const fs::path& folder) {
    IMG_Init(IMG_INIT_PNG); // left to itself it starts on first use, which isn't safe among threads
    // Each increment hands out a different index, so no two workers get the same batch, and a
    // worker with small batches simply takes more.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when it can't tell, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < batches.size(); i = next++) bakeBatch(batches[i], library, folder);
        });
    // Waits for the workers and rethrows what one of them threw.
    for (std::future<void>& worker : workers) worker.get();
}

void failOn(const std::vector<std::string>& mistakes) {
    if (mistakes.empty()) return;
    std::string message = mistakes[0];
    for (std::size_t i = 1; i < std::min(mistakes.size(), mostMistakesShown); ++i) message += '\n' + mistakes[i];
    throw std::runtime_error(message);
}

} // namespace

void bakeArt(const fs::path& sources, const fs::path& assets) {
    const Library library = readArtFolder(sources);
    // Mistakes in reading the sources end the bake before anything is drawn.
    failOn(library.mistakes());

    const fs::path indexFile = assets / SpriteAtlas::indexFile;
    std::vector<Batch> batches = batchesOf(library);
    bakeSideBySide(batches, library, indexFile.parent_path());

    std::string index;
    // Names of the pages made in this run. A name that is already present shows that two batches
    // clash, and the same set later tells which files are stale.
    std::set<fs::path> pages;
    std::vector<std::string> mistakes;
    for (const Batch& batch : batches) {
        index += batch.index;
        for (const std::string& page : batch.pages)
            if (!pages.insert(page).second)
                mistakes.push_back("two art files and their folders are named " + batch.name);
        mistakes.insert(mistakes.end(), batch.mistakes.begin(), batch.mistakes.end());
    }
    // Throwing here leaves the former index as it was and deletes no page.
    failOn(mistakes);
    writeIfChanged(indexFile, index + ".\n");
    // Removes pages left from earlier bakes, such as those of a source that was renamed or now
    // needs fewer pages.
    for (const fs::path& file : filesBelow(indexFile.parent_path(), ".png"))
        if (!pages.contains(file.filename())) fs::remove(file);
}

} // namespace bake
