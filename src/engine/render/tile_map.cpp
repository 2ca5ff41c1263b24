/*
 * Turns rows of tile numbers into ground that can be drawn, looked up and collided with. configure
 * reads and checks the grid, and the other methods index into it relying on those checks. Rows
 * count downward while world y grows upward, so y is negated to find a row. Columns run over the
 * whole wrapped width, and the remainder by `columns` finds the stored cell.
 */
#include "engine/render/tile_map.h"

#include "engine/physics/collider.h"
#include "engine/platform/parsing.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int groundOrder = -30000;
constexpr int mostColumns = 10'000;

// Relative to the map's top left corner: column 2, row 0 covers x 32 to 48 and y -16 to 0.
Rect cellBox(int column, int row, int length = 1) {
    constexpr float size = TileMap::tileSize;
    return {Vec2{static_cast<float>(column), static_cast<float>(-row - 1)} * size,
            Vec2{static_cast<float>(column + length), static_cast<float>(-row)} * size};
}

// Positions outside the grid land in its nearest edge cell: with 10 cells, 40 gives cell 2 and -5
// gives cell 0.
int cellAt(float units, int count) {
    return std::clamp(static_cast<int>(std::floor(units / TileMap::tileSize)), 0, count - 1);
}

} // namespace

void TileMap::configure(Fields& fields) {
    // Set before the fields are read, so that the scene's `order` and `layer` can replace these.
    setOrder(groundOrder);
    solidLayer = Collider::defaultLayer;
    Renderer::configure(fields);
    std::vector<std::string> layerTexts;
    fields.read("sprites", sprites);
    fields.require("columns", columns);
    fields.read("layers", layerTexts);
    fields.read("solid", solid);
    fields.read("layer", solidLayer);
    fields.read("wrap", wrap);

    for (const std::string& text : layerTexts) layers.push_back(parseLayer(text, fields));

    const std::size_t cells = layers.empty() ? solid.size() : layers.front().size();
    const bool even = std::all_of(layers.begin(), layers.end(), [&](auto& layer) { return layer.size() == cells; });
    // columns < 1 is tested before the remainder is taken, which keeps zero from being a divisor.
    if (columns < 1 || wrap < 1 || cells == 0 || cells % columns != 0 || !even ||
        (!solid.empty() && solid.size() != cells))
        fields.fail("its layers don't make one grid");
    // Dividing avoids overflow in columns * wrap. For 300 columns the limit is 33 repeats, or 9900
    // columns.
    if (wrap > mostColumns / columns) fields.fail("it wraps too often");
    if (solidLayer < 0 || solidLayer >= std::numeric_limits<LayerMask>::digits) fields.fail("layers go from 0 to 31");
    rows = static_cast<int>(cells) / columns;
}

TileMap::Layer TileMap::parseLayer(std::string_view text, Fields& fields) const {
    Layer layer;
    for (const std::string_view word : split(text, " ")) {
        const std::optional<std::uint16_t> tile = parseNumber<std::uint16_t>(word);
        // A number equal to the count is valid, since tile n is sprite n - 1.
        if (!tile || *tile > sprites.size()) fields.fail("a layer names a tile that it doesn't have");
        layer.push_back(*tile);
    }
    return layer;
}

void TileMap::create() {
    if (const std::vector<Rect> boxes = solidBoxes(); !boxes.empty()) object().add<Collider>(boxes, solidLayer);
}

// One box for each run of solid cells in a row.
std::vector<Rect> TileMap::solidBoxes() const {
    std::vector<Rect> boxes;
    if (solid.empty()) return boxes;
    const int width = columns * wrap;
    for (int row = 0; row < rows; ++row) {
        int runLength = 0;
        // Goes one column past the end to close a run that touches the right edge. Runs also join
        // across repeats: "1001" wrapped twice gives one box of length 2 from column 3.
        for (int column = 0; column <= width; ++column) {
            if (column < width && solid[row * columns + column % columns] == '1')
                ++runLength;
            else if (const int length = std::exchange(runLength, 0))
                boxes.push_back(cellBox(column - length, row, length));
        }
    }
    return boxes;
}

Rect TileMap::reach() const {
    return Rect{cellBox(0, rows - 1).min, cellBox(columns * wrap - 1, 0).max}.moved(object().position());
}

const Sprite* TileMap::groundAt(Vec2 point) const {
    const Vec2 at = point - object().position();
    const float size = tileSize;
    // Points off the map must be turned away here, because cellAt would move them into an edge
    // cell.
    if (layers.empty() || at.x < 0 || at.y > 0 || at.x >= size * columns * wrap || -at.y >= size * rows) return nullptr;
    const int tile = layers.front()[cellAt(-at.y, rows) * columns + cellAt(at.x, columns * wrap) % columns];
    return tile == 0 ? nullptr : sprites[tile - 1];
}

void TileMap::draw(const View& view) const {
    const Vec2 origin = snapToUnit(object().position());
    const Rect seen = view.area.moved(-origin);
    const int firstColumn = cellAt(seen.min.x, columns * wrap);
    const int lastColumn = cellAt(seen.max.x, columns * wrap);
    const int lastRow = cellAt(-seen.min.y, rows);
    for (const Layer& layer : layers) {
        // The top of the view has the largest y, so it gives the first row.
        for (int row = cellAt(-seen.max.y, rows); row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const int tile = layer[row * columns + column % columns];
                if (tile == 0 || !sprites[tile - 1]) continue;
                view.canvas.draw(*sprites[tile - 1], view.toPixels(cellBox(column, row).moved(origin)), {color()});
            }
        }
    }
}
