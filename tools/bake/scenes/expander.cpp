/*
 * Expands objects in stages: expand() follows references and splits lists, expandLoop() repeats,
 * expandWithVariables() binds `let`, and expandOnce() tests `if` and lays the object's own entries
 * over its prefab. Prefabs, children and maps lead back into expand(), so the whole is recursive.
 * Results are appended to the caller's list, while variables live in a chain of scopes on the
 * stack, so a binding must not outlast the call that made its scope.
 */
#include "bake/scenes/expander.h"

#include "bake/content_error.h"
#include "bake/data/nodes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake {

namespace {

// Instructions to the baker, which ownEntries() keeps out of the finished object.
constexpr std::array<std::string_view, 12> bakeKeys{"use", "with", "params", "repeat", "for",    "as",
                                                    "if",  "let",  "cell",   "choose", "jitter", "chance"};

constexpr int mostRepeats = 10'000;

// An object drops a component of its prefab by setting it to false. For these three keys "false"
// is an ordinary value and stays.
bool takesComponentAway(const DataNode& entry) {
    return entry.text == "false" && entry.key != "active" && entry.key != "name" && entry.key != "tag";
}

// Moves to the middle of the cell's lower edge, with rows counting down while y goes up: [2, 0]
// adds 2.5 * 16 = 40 to x and -16 to y.
void moveToCell(DataNode& object, const DataNode& cell) {
    if (listOf(cell).size() != 2) fail(cell, "expected [column, row]");
    moveBy(object, (numberOf(cell.items[0]) + 0.5) * cellSize, -(numberOf(cell.items[1]) + 1) * cellSize);
}

} // namespace

void mergeOver(DataNode& base, DataNode over) {
    base.file = over.file;
    base.line = over.line;
    for (DataNode& entry : over.items) {
        DataNode* old = find(base, entry.key);
        // An empty entry over a map has nothing to merge, so the map keeps its fields instead of
        // being replaced by nothing.
        if (old && old->kind == DataKind::Map && (entry.kind == DataKind::Map || isEmptyText(entry)))
            mergeOver(*old, std::move(entry));
        else if (old && entry.key == "children")
            std::move(entry.items.begin(), entry.items.end(), std::back_inserter(old->items));
        else
            put(base, std::move(entry));
    }
}

void moveBy(DataNode& object, double x, double y) {
    if (const DataNode* old = find(object, "at")) {
        if (listOf(*old).size() != 2) fail(*old, "expected [x, y]");
        x += numberOf(old->items[0]);
        y += numberOf(old->items[1]);
    }
    DataNode at = makeNode(object, DataKind::List, "at");
    at.items = {makeNumber(object, x), makeNumber(object, y)};
    put(object, std::move(at));
}

void Expander::expand(Binding source, Objects& objects) const {
    source = source.followed();
    const NestingGuard guard(*source);
    if (source->kind == DataKind::Map) {
        // "for" is looked up first, and expandLoop() relies on that to notice an object that has
        // both.
        const DataNode* loop = find(*source, "for");
        if (!loop) loop = find(*source, "repeat");
        if (loop) return expandLoop(source, *loop, objects);
        return expandWithVariables(source, 0, objects);
    }
    if (source->kind == DataKind::Text && !isEmptyText(*source)) fail(*source, "expected an object");
    for (const DataNode& item : source->items) expand(source.part(item), objects);
}

void Expander::expandLoop(Binding source, const DataNode& loop, Objects& objects) const {
    const bool overList = loop.key == "for";
    if (overList && find(*source, "repeat")) fail(loop, "an object has either \"for\" or \"repeat\"");
    Binding list = source.part(loop).followed();
    // The count or list may be a formula. Its result is held here because `list` points to it
    // throughout the loop.
    const DataNode computed = list->kind == DataKind::Text ? list.evaluated() : DataNode{};
    if (list->kind == DataKind::Text) list.node = &computed;
    const double count = overList ? static_cast<double>(listOf(*list).size()) : numberOf(*list);
    if (count > mostRepeats) fail(loop, fmt::format("nothing repeats more than {} times", mostRepeats));
    const DataNode* alias = find(*source, "as");

    for (int index = 0; index < count; ++index) {
        const DataNode counter = makeNumber(loop, index);
        const Binding item = overList ? list.part(list->items[index]).followed() : source.part(counter);
        Scope scope(source.scope);
        // A `for` binds the counter as "i" and the element as "item" or the alias. A `repeat` has
        // only the counter, under the alias if there is one: with `repeat: 3` and `as: n`, n is 0,
        // 1 and 2.
        if (overList || !alias) scope.bind("i", source.part(counter));
        if (overList || alias) scope.bind(alias ? std::string_view(textOf(*alias)) : "item", item);
        // The fields of an element that is a map can be used by their bare names too.
        if (item->kind == DataKind::Map)
            for (const DataNode& field : item->items) scope.bind(field.key, item.part(field));
        expandWithVariables({source.node, &scope}, 0, objects);
    }
}

// Each variable of a `let` has the ones before it in reach.
void Expander::expandWithVariables(Binding source, std::size_t firstVariable, Objects& objects) const {
    // This recurses instead of looping because each variable needs a scope of its own that stays
    // alive while the rest expands. The variable is bound with the scope outside its own, which
    // holds just the earlier ones. After the last one, or with an empty `let`, the object itself
    // follows.
    const DataNode* variables = find(*source, "let");
    if (!variables || firstVariable == mapOf(*variables).size()) return expandOnce(source, objects);
    const DataNode& variable = variables->items[firstVariable];
    Scope scope(source.scope);
    scope.bind(variable.key, source.part(variable));
    expandWithVariables({source.node, &scope}, firstVariable + 1, objects);
}

void Expander::expandOnce(Binding source, Objects& objects) const {
    // The test comes after loops and `let`, so it can use their variables and is made anew for
    // each turn.
    if (const DataNode* test = find(*source, "if"); test && !isTrue(source.part(*test).evaluated())) return;
    const DataNode* prefab = find(*source, "use");
    const DataNode* arguments = find(*source, "with");
    if (arguments && !prefab) fail(*arguments, "\"with\" needs a \"use\"");

    // Without a prefab the object is laid over one empty map. A prefab can stand for several
    // objects, and then each gets the same entries.
    Objects bases{makeNode(*source, DataKind::Map)};
    if (prefab) bases = expandPrefab(source.part(*prefab).evaluated(), {arguments, source.scope});
    for (DataNode& object : bases) {
        mergeOver(object, ownEntries(source));
        // Only after the merge is it settled which components are false. `cell` also waits for the
        // merge, as it adds to whichever `at` won.
        std::erase_if(object.items, takesComponentAway);
        if (const DataNode* cell = find(*source, "cell")) moveToCell(object, source.part(*cell).evaluated());
        objects.push_back(std::move(object));
    }
}

Expander::Objects Expander::expandPrefab(const DataNode& name, Binding arguments) const {
    const auto found = definitions.prefabs.find(textOf(name));
    if (found == definitions.prefabs.end()) fail(name, fmt::format("there is no prefab \"{}\"", name.text));
    const DataNode& prefab = *found->second;
    const DataNode none;
    const DataNode& parameters = find(prefab, "params") ? require(prefab, "params") : none;
    // From here on `arguments` has a node, an empty one if nothing was given.
    arguments = arguments.node ? arguments.followed() : arguments.part(none);

    // A prefab sees the constants and its own parameters but not the variables around its use.
    // Arguments keep the caller's scope.
    Scope scope(&definitions.constants);
    for (const DataNode& parameter : mapOf(parameters)) {
        if (parameter.text == noValue && !find(*arguments, parameter.key))
            fail(name, fmt::format("{} needs the parameter \"{}\"", name.text, parameter.key));
        // A default is bound to this same scope, so it can refer to other parameters. Arguments
        // are bound afterwards and take the place of defaults.
        scope.bind(parameter.key, {&parameter, &scope});
    }
    for (const DataNode& argument : mapOf(*arguments)) {
        // This catches misspelt arguments, which would otherwise leave the default in force
        // unnoticed.
        if (!find(parameters, argument.key))
            fail(argument, fmt::format("{} has no parameter \"{}\"", name.text, argument.key));
        scope.bind(argument.key, arguments.part(argument));
    }

    Objects objects;
    try {
        expand({&prefab, &scope}, objects);
    } catch (const ContentError& mistake) {
        // Each prefab on the way out adds its name and the place of its use to a mistake. A
        // circular definition passes unchanged, or it would gain such a line for each level.
        if (std::string_view(mistake.what()).ends_with("defined by itself")) throw;
        fail(name, fmt::format("in {}:\n{}", name.text, mistake.what()));
    }
    // An object takes the name of the outermost prefab that it comes from, unless it was named on
    // purpose: if "guard" uses "person", the name "person" from the inner call becomes "guard".
    for (DataNode& object : objects) {
        const DataNode* given = find(object, "name");
        const bool namedAfterAnotherPrefab =
            given && !find(prefab, "name") && definitions.prefabs.contains(given->text);
        if (!given || namedAfterAnotherPrefab) put(object, makeText(name, name.text, "name"));
    }
    return objects;
}

// Children written out and objects placed by maps end up in one list, in the order of the entries.
// The other entries are worked out in the scope of `source`.
DataNode Expander::ownEntries(Binding source) const {
    DataNode object = makeNode(*source, DataKind::Map);
    DataNode children = makeNode(*source, DataKind::List, "children");
    for (const DataNode& entry : source->items) {
        if (entry.key == "children")
            expand(source.part(entry), children.items);
        else if (entry.key == "map")
            placeMap(source.part(entry).followed(), children.items);
        else if (entry.key == "ground")
            object.items.push_back(groundOf(source.part(entry).followed()));
        else if (std::find(bakeKeys.begin(), bakeKeys.end(), entry.key) == bakeKeys.end())
            object.items.push_back(source.part(entry).evaluated());
    }
    if (!children.items.empty()) object.items.push_back(std::move(children));
    return object;
}

DataNode Expander::groundOf(Binding source) const {
    DataNode ground = makeNode(*source, DataKind::Map);
    for (const DataNode& entry : mapOf(*source)) {
        // A "$" among the rows is a cell like any other.
        ground.items.push_back(entry.key == "rows" ? *source.part(entry).followed() : source.part(entry).evaluated());
        // Following a reference can lead to a node with another key, so the entry's own key is put
        // back.
        ground.items.back().key = entry.key;
    }
    return definitions.grounds.tileMap(ground);
}

} // namespace bake
