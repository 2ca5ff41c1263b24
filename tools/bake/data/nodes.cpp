/*
 * Looks up, checks and converts nodes, and ends every failed check in fail(), which puts the
 * node's own file and line on the error. The readers build on each other: numbers go through
 * textOf(), and allowOnly() through mapOf(), so a node of the wrong kind is refused before its
 * content is looked at.
 */
#include "bake/data/nodes.h"

#include "bake/content_error.h"
#include "engine/platform/parsing.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace bake {

namespace {

constexpr int deepestNesting = 200;
// Each thread counts its own depth, so trees converted side by side do not add up.
thread_local int nesting = 0;

} // namespace

void fail(const DataNode& node, const std::string& problem) {
    throw ContentError(node.file, node.line, problem);
}

void failAsTaken(const std::string& name, const DataNode& second, const DataNode& first) {
    fail(second, fmt::format("\"{}\" is already at {}:{}", name, first.file, first.line));
}

NestingGuard::NestingGuard(const DataNode& node) {
    // Must come before the increment: when a constructor throws, no destructor runs to take the
    // count back.
    if (nesting == deepestNesting) fail(node, "this is defined by itself");
    ++nesting;
}

NestingGuard::~NestingGuard() {
    --nesting;
}

void UniqueNames::claim(const std::string& name, const DataNode& node) {
    // When the name is taken, emplace() leaves the first owner in place, so the error can name
    // both places.
    if (const auto [first, isNew] = owners.emplace(name, &node); !isNew) failAsTaken(name, node, *first->second);
}

const DataNode* find(const DataNode& map, std::string_view key) {
    for (const DataNode& item : map.items)
        if (item.key == key) return &item;
    return nullptr;
}

DataNode* find(DataNode& map, std::string_view key) {
    // Without as_const this would call itself forever. Casting const away is allowed because the
    // map came in as non-const.
    return const_cast<DataNode*>(find(std::as_const(map), key));
}

const DataNode& require(const DataNode& map, std::string_view key) {
    const DataNode* item = find(map, key);
    if (!item) fail(map, fmt::format("\"{}\" is missing", key));
    return *item;
}

// A replaced item keeps its position among the others. Adding one may move the whole vector, so
// pointers from an earlier find() must not be used afterwards.
void put(DataNode& map, DataNode item) {
    if (DataNode* old = find(map, item.key))
        *old = std::move(item);
    else
        map.items.push_back(std::move(item));
}

void allowOnly(const DataNode& map, std::initializer_list<std::string_view> keys) {
    for (const DataNode& item : mapOf(map))
        if (std::find(keys.begin(), keys.end(), item.key) == keys.end())
            fail(item, fmt::format("unknown key \"{}\"", item.key));
}

bool isEmptyText(const DataNode& node) {
    return node.kind == DataKind::Text && (node.text.empty() || node.text == noValue);
}

const std::string& textOf(const DataNode& node) {
    // Static, because a reference to it is returned.
    static const std::string empty;
    if (node.kind != DataKind::Text) fail(node, "expected a single value");
    return node.text == noValue ? empty : node.text;
}

double numberOf(const DataNode& node) {
    const std::optional<double> number = parseNumber<double>(textOf(node));
    if (!number) fail(node, fmt::format("expected a number, not \"{}\"", textOf(node)));
    return *number;
}

// Other text counts as true, even "no" or "0.0".
bool isTrue(const DataNode& node) {
    if (node.kind != DataKind::Text) return !node.items.empty();
    return !isEmptyText(node) && node.text != "false" && node.text != "0";
}

const std::vector<DataNode>& listOf(const DataNode& node) {
    // A filled text or a map fails here, even if the map is empty.
    if (node.kind != DataKind::List && !isEmptyText(node)) fail(node, "expected a list");
    return node.items;
}

const std::vector<DataNode>& mapOf(const DataNode& node) {
    if (node.kind != DataKind::Map && !isEmptyText(node)) fail(node, "expected a map");
    return node.items;
}

// The fallback stands in for an absent key only; a value that is present but not a number still
// fails.
double numberOr(const DataNode& map, std::string_view key, double fallback) {
    const DataNode* item = find(map, key);
    return item ? numberOf(*item) : fallback;
}

bool flagOf(const DataNode& map, std::string_view key) {
    const DataNode* item = find(map, key);
    return item && isTrue(*item);
}

DataNode makeNode(const DataNode& origin, DataKind kind, std::string key) {
    return {.kind = kind, .key = std::move(key), .file = origin.file, .line = origin.line};
}

DataNode makeText(const DataNode& origin, std::string text, std::string key) {
    return {.key = std::move(key), .text = std::move(text), .file = origin.file, .line = origin.line};
}

DataNode makeNumber(const DataNode& origin, double number, std::string key) {
    // Adding zero turns -0 into 0.
    return makeText(origin, fmt::format("{:.10g}", number + 0.0), std::move(key));
}

} // namespace bake
