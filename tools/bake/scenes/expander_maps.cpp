// The part of the expander that places objects by a block of characters.
#include "bake/data/nodes.h"
#include "bake/scenes/expander.h"

#include <cmath>

namespace bake {

namespace {

struct Pair {
    double x;
    double y;
};

// A field that is [x, y] or one number for both.
Pair pairOr(Binding map, std::string_view key, double fallback) {
    const DataNode* field = find(*map, key);
    if (!field) return {fallback, fallback};
    const DataNode value = map.part(*field).evaluated();
    // A `step` of 8 means [8, 8].
    if (value.kind == DataKind::Text) return {numberOf(value), numberOf(value)};
    if (listOf(value).size() != 2) fail(value, "expected [x, y]");
    return {numberOf(value.items[0]), numberOf(value.items[1])};
}

double evaluatedOr(Binding map, std::string_view key, double fallback) {
    const DataNode* field = find(*map, key);
    return field ? numberOf(map.part(*field).evaluated()) : fallback;
}

} // namespace

void Expander::placeMap(Binding source, Objects& objects) const {
    if (source->kind != DataKind::Map) {
        // Blocks in a list are independent: each has its own legend and seed, and its counts start
        // at 0.
        for (const DataNode& block : listOf(*source)) placeMap(source.part(block).followed(), objects);
        return;
    }
    allowOnly(*source, {"legend", "rows", "seed", "step"});
    const Binding legend = source.part(require(*source, "legend")).followed();
    const CharacterGrid grid(*source.part(require(*source, "rows")).followed());
    const int seed = static_cast<int>(evaluatedOr(source, "seed", 0));
    const Pair step = pairOr(source, "step", cellSize);

    // How often each character has come up so far, which its entry sees as "i". A cell that
    // `chance` leaves empty still counts.
    std::map<char, int> counts;
    for (const Cell cell : grid.cells()) {
        const char character = grid.at(cell);
        const DataNode* entry = find(*legend, std::string(1, character));
        // A blank and a dot mean an empty cell unless the legend defines them. Any other unknown
        // character is a mistake.
        if (!entry && character != ' ' && character != '.') grid.rejectCharacterAt(cell);
        if (!entry) continue;

        const DataNode column = makeNumber(*entry, cell.column);
        const DataNode row = makeNumber(*entry, cell.row);
        const DataNode count = makeNumber(*entry, counts[character]++);
        // The entry sees the variables around the legend plus these three, whose nodes last until
        // the end of this turn.
        Scope scope(legend.scope);
        scope.bind("column", {&column, &scope});
        scope.bind("row", {&row, &scope});
        scope.bind("i", {&count, &scope});

        // One entry can append several objects or none, and those from earlier cells must not move
        // again.
        const std::size_t first = objects.size();
        placeEntry({entry, &scope}, cell, seed, objects);
        for (std::size_t index = first; index < objects.size(); ++index)
            moveBy(objects[index], (cell.column + 0.5) * step.x, -(cell.row + 1) * step.y);
    }
}

void Expander::placeEntry(Binding entry, Cell cell, int seed, Objects& objects) const {
    entry = entry.followed();
    // Draws are below 1, so a chance of 1, the default, keeps every object and a chance of 0 keeps
    // none.
    if (isEmptyText(*entry) || drawAt(cell, seed, Draw::Chance) >= evaluatedOr(entry, "chance", 1)) return;

    Objects placed;
    if (entry->kind == DataKind::Text) {
        // Plain text is the name of a prefab, used without arguments.
        placed = expandPrefab(entry.evaluated(), {});
    } else if (const DataNode* choose = find(*entry, "choose")) {
        const Binding choices = entry.part(*choose).followed();
        if (listOf(*choices).empty()) fail(*choose, "there is nothing to choose from");
        // A draw of 0.7 among three choices gives 2.1 and so the last one, index 2. The index
        // can't reach the size because the draw stays below 1.
        const double draw = drawAt(cell, seed, Draw::Variant) * static_cast<double>(choices->items.size());
        // The next seed gives a nested `choose` its own draw. With the same seed, two nested lists
        // of equal length would pick the same index.
        placeEntry(choices.part(choices->items[static_cast<std::size_t>(draw)]), cell, seed + 1, placed);
        // What stands beside `choose` is laid over whichever choice was made.
        for (DataNode& object : placed) mergeOver(object, ownEntries(entry));
    } else {
        expand(entry, placed);
    }

    const Pair jitter = pairOr(entry, "jitter", 0);
    // Maps the draw to a whole number from -reach to reach: 0.75 with a reach of 4 gives 0.5 * 4 =
    // 2. The offset is the same for all objects of the entry.
    const auto shift = [&](Draw axis, double reach) { return std::round((drawAt(cell, seed, axis) * 2 - 1) * reach); };
    for (DataNode& object : placed) {
        moveBy(object, shift(Draw::JitterX, jitter.x), shift(Draw::JitterY, jitter.y));
        objects.push_back(std::move(object));
    }
}

} // namespace bake
