/*
 * Turns a block of characters into a TileMap node: a list of sprites, layers of numbers that refer
 * to them, and a mark for solid cells. define() has to register the ground types before tileMap()
 * can find them by name. A builder made for each block first looks up the type of every cell, then
 * goes over the cells again to stack tiles and the edges of neighbouring grounds. It takes two
 * passes because an edge depends on cells further on.
 */
#include "bake/scenes/grounds.h"

#include "bake/data/nodes.h"

#include <algorithm>
#include <array>

namespace bake {

namespace {

struct Side {
    std::string_view name;
    int column;
    int row;
};

// Rows count down, so north is row -1. The order here is also the order in which the overlays are
// stacked.
constexpr std::array<Side, 4> sides{{{"n", 0, -1}, {"e", 1, 0}, {"s", 0, 1}, {"w", -1, 0}}};
constexpr std::array<Side, 4> corners{{{"ne", 1, -1}, {"se", 1, 1}, {"sw", -1, 1}, {"nw", -1, -1}}};

// A single text is one variant, and a map gives each sprite a weight: {grass: 3, flower: 1} makes
// grass three times as likely. Variants in a list keep the default weight.
std::vector<GroundType::Variant> readVariants(const DataNode& tiles) {
    if (tiles.kind == DataKind::Text) return {{tiles}};
    std::vector<GroundType::Variant> variants;
    for (const DataNode& tile : tiles.items) {
        if (tiles.kind == DataKind::Map)
            variants.push_back({makeText(tile, tile.key), numberOf(tile)});
        else
            variants.push_back({tile});
    }
    return variants;
}

const DataNode* tileAt(const GroundType& type, Cell cell, int seed) {
    if (!type.pattern.empty()) {
        // The pattern repeats from the block's top left corner, and its rows may differ in length:
        // column 5 in a row of three tiles takes tile 2.
        const std::vector<DataNode>& row = type.pattern[cell.row % type.pattern.size()];
        return &row[cell.column % row.size()];
    }
    double total = 0;
    for (const GroundType::Variant& variant : type.variants) total += variant.weight;
    // Walks through the weights until the draw is used up. With weights 3 and 1, a draw of 0.8
    // becomes 3.2, then 0.2, then -0.8, which picks the second. A type without variants has no
    // tile of its own and gives null.
    double draw = drawAt(cell, seed, Draw::Variant) * total;
    for (const GroundType::Variant& variant : type.variants) {
        draw -= variant.weight;
        if (draw < 0) return &variant.sprite;
    }
    return nullptr;
}

class TileMapBuilder {
public:
    TileMapBuilder(const Grounds& allTypes, const DataNode& block)
        : grounds(allTypes), source(block), grid(require(block, "rows")),
          seed(static_cast<int>(numberOr(block, "seed", 0))), wraps(numberOr(block, "wrap", 1) > 1) {
        const DataNode& legend = require(source, "legend");
        for (const Cell cell : grid.cells()) {
            const DataNode* name = find(legend, std::string(1, grid.at(cell)));
            // Unlike in a map, a dot needs an entry in the legend here. Only a blank is an empty
            // cell, kept as null.
            if (!name && grid.at(cell) != ' ') grid.rejectCharacterAt(cell);
            const GroundType* type = name ? &grounds.typeNamed(*name) : nullptr;
            cellTypes.push_back(type);
            // Collects each type with edges once. Comparing pointers is enough, because
            // typeNamed() returns references to the stored types.
            if (type && find(type->source, "edges") && std::count(edged.begin(), edged.end(), type) == 0)
                edged.push_back(type);
        }
        // Higher ranks come later and so lie on top. Equal ranks keep the order in which they
        // first appear in the block.
        std::stable_sort(edged.begin(), edged.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
    }

    DataNode build() {
        std::string solid;
        for (const Cell cell : grid.cells()) {
            const GroundType* type = typeAt(cell);
            // One character for each cell, row by row, with '0' for empty cells too.
            solid += type && type->solid ? '1' : '0';
            if (!type) continue;
            addTiles(*type, cell);
            // A ground spills only onto cells of a lower rank, so of two neighbours at most one
            // draws an edge on the other.
            for (const GroundType* neighbour : edged)
                if (neighbour->rank > type->rank) addEdges(*neighbour, cell);
        }

        DataNode map = makeNode(source, DataKind::Map, "TileMap");
        // The sprites and layers are complete only now, after the last cell has been stacked.
        map.items = {sprites, makeNumber(source, grid.columns(), "columns"), layerTexts(),
                     makeText(source, solid, "solid")};
        // Fields that aren't used up here, such as `wrap`, go on to the game's TileMap.
        for (const DataNode& field : source.items)
            if (field.key != "legend" && field.key != "rows" && field.key != "seed") put(map, field);
        return map;
    }

private:
    std::size_t indexOf(Cell cell) const { return cell.row * grid.columns() + cell.column; }

    // The ground goes on past the block as it is at its rim, or from the other end where the block repeats.
    const GroundType* typeAt(Cell cell) const {
        const int width = grid.columns();
        // Only columns wrap. Adding the width keeps the remainder from being negative: column -1
        // of 8 becomes 7, or 0 where the block doesn't repeat. This holds for up to one width to
        // the left.
        const int column = wraps ? (cell.column + width) % width : std::clamp(cell.column, 0, width - 1);
        return cellTypes[indexOf({column, std::clamp(cell.row, 0, grid.rows() - 1)})];
    }

    void addTiles(const GroundType& type, Cell cell) {
        const NestingGuard guard(type.source);
        // The ground below goes first and so gets the lower layer. It may lie over yet another
        // one.
        if (const DataNode* below = find(type.source, "over")) addTiles(grounds.typeNamed(*below), cell);
        if (const DataNode* tile = tileAt(type, cell, seed)) stack(*tile, cell);
    }

    void addEdges(const GroundType& type, Cell cell) {
        const auto lies = [&](int column, int row) {
            const GroundType* other = typeAt({cell.column + column, cell.row + row});
            const DataNode* edges = other ? find(other->source, "edges") : nullptr;
            // Types that share the same `edges` count as one ground, so no seam shows between
            // them.
            return edges && edges->text == require(type.source, "edges").text;
        };
        for (const Side& side : sides)
            if (lies(side.column, side.row)) addOverlay(type, std::string(side.name), cell);
        for (const Side& corner : corners) {
            // The two sides that meet at a corner decide. If neither is this ground but the
            // diagonal cell is, a corner piece is added. If both are, as with north and east, an
            // inner piece such as "in_ne" can fill the angle. If just one is, its side overlay is
            // enough.
            const int touchingSides = lies(corner.column, 0) + lies(0, corner.row);
            if (touchingSides == 0 && lies(corner.column, corner.row)) addOverlay(type, std::string(corner.name), cell);
            if (touchingSides == 2 && flagOf(type.source, "inner"))
                addOverlay(type, "in_" + std::string(corner.name), cell);
        }
    }

    void addOverlay(const GroundType& type, const std::string& place, Cell cell) {
        // `only` lists the places that have a sprite, such as "n" or "in_ne". Without it all
        // places are drawn.
        if (const DataNode* only = find(type.source, "only"))
            if (std::none_of(only->items.begin(), only->items.end(), [&](auto& kept) { return kept.text == place; }))
                return;
        const DataNode& edges = require(type.source, "edges");
        stack(makeText(edges, textOf(edges) + "_" + place), cell);
    }

    // Puts the sprite on the lowest layer that is free in that cell, unless the cell has it already.
    void stack(const DataNode& sprite, Cell cell) {
        // Numbers start at 1 because 0 marks a free cell in a layer. A sprite met before keeps its
        // number, so its entry in `sprites` isn't repeated.
        const auto [entry, isNew] = spriteNumbers.emplace(textOf(sprite), static_cast<int>(spriteNumbers.size()) + 1);
        if (isNew) sprites.items.push_back(makeText(sprite, sprite.text));
        const std::size_t index = indexOf(cell);
        const int number = entry->second;
        // Layers fill from the bottom without gaps, so a sprite that the cell already has is found
        // before a free layer.
        auto layer = std::find_if(layers.begin(), layers.end(),
                                  [&](auto& tiles) { return tiles[index] == 0 || tiles[index] == number; });
        // A new layer starts with 0 for every cell of the block.
        if (layer == layers.end()) layer = layers.emplace(layers.end(), cellTypes.size(), 0);
        (*layer)[index] = number;
    }

    DataNode layerTexts() const {
        DataNode texts = makeNode(source, DataKind::List, "layers");
        for (const std::vector<int>& layer : layers) {
            std::string text;
            for (const int tile : layer) text.append(text.empty() ? "" : " ").append(std::to_string(tile));
            texts.items.push_back(makeText(source, text));
        }
        return texts;
    }

    const Grounds& grounds;
    const DataNode& source;
    CharacterGrid grid;
    int seed;
    bool wraps;
    // In the order of grid.cells(), which indexOf() has to match.
    std::vector<const GroundType*> cellTypes;
    std::vector<const GroundType*> edged;
    // This initializer reads `source`, so it must stay declared after it.
    DataNode sprites = makeNode(source, DataKind::List, "sprites");
    std::map<std::string, int> spriteNumbers;
    std::vector<std::vector<int>> layers;
};

} // namespace

void Grounds::define(const DataNode& source) {
    allowOnly(source, {"tiles", "pattern", "over", "rank", "solid", "edges", "inner", "only"});
    GroundType type{.source = source, .rank = numberOr(source, "rank", 0), .solid = flagOf(source, "solid")};
    if (const DataNode* tiles = find(source, "tiles")) type.variants = readVariants(*tiles);
    if (const DataNode* pattern = find(source, "pattern")) {
        for (const DataNode& row : listOf(*pattern)) {
            // tileAt() takes a remainder by the row's length, which must not be 0.
            if (listOf(row).empty()) fail(row, "a pattern's row needs a tile");
            type.pattern.push_back(row.items);
        }
    }
    types.emplace(source.key, std::move(type));
}

DataNode Grounds::tileMap(const DataNode& ground) const {
    return TileMapBuilder(*this, ground).build();
}

const GroundType& Grounds::typeNamed(const DataNode& name) const {
    const auto type = types.find(textOf(name));
    if (type == types.end()) fail(name, "there is no ground \"" + name.text + "\"");
    return type->second;
}

} // namespace bake
