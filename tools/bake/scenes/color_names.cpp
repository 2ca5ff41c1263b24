/*
 * Walks a scene's tree by key, and below a key that names colours replaces the palette's names in
 * all nested items.
 */
#include "bake/scenes/color_names.h"

#include "bake/data/nodes.h"

#include <fmt/core.h>

#include <cmath>

namespace bake {

namespace {

bool holdsColor(std::string_view key) {
    if (key.ends_with('s')) key.remove_suffix(1);
    return key.ends_with("color") || key.ends_with("Color");
}

// With red as 0xff0000, "red" becomes "#ff0000" and "red/0.5" becomes "#ff000080", as 127.5 rounds
// to 128. Text whose first character sorts up to '9' stays as it is, which covers a "#" as well as
// digits.
void resolveColor(DataNode& node, const ColorNames& names) {
    for (DataNode& item : node.items) resolveColor(item, names);
    // Not every such field is a colour: some are switches or numbers.
    if (node.text.empty() || node.text == "true" || node.text == "false" || node.text.front() <= '9') return;

    const std::size_t slash = node.text.find('/');
    const auto color = names.find(node.text.substr(0, slash));
    if (color == names.end()) fail(node, fmt::format("the palette has no \"{}\"", node.text));
    if (slash == std::string::npos) {
        node.text = fmt::format("#{:06x}", color->second);
        return;
    }
    const double alpha = numberOf(makeText(node, node.text.substr(slash + 1)));
    if (alpha < 0 || alpha > 1) fail(node, "what follows the \"/\" goes from 0 to 1");
    node.text = fmt::format("#{:06x}{:02x}", color->second, std::lround(alpha * 255));
}

} // namespace

void resolveColors(DataNode& node, const ColorNames& names) {
    // A map under such a key is searched by its own keys instead, so its other fields aren't taken
    // for colour names.
    if (holdsColor(node.key) && node.kind != DataKind::Map) return resolveColor(node, names);
    for (DataNode& item : node.items) resolveColors(item, names);
}

} // namespace bake
