/*
 * Bakes small scenes written as YAML and compares the outcome as a single line of text. baked
 * parses two sources and joins them into one tree, objectsOf takes the objects out of it, and
 * flatten writes them down. The last test uses the second source for its mistakes, so that the
 * message has to name the right file as well as the line.
 */
#include "bake/content_error.h"
#include "bake/data/nodes.h"
#include "bake/data/yaml_source.h"
#include "bake/scenes/scene_bake.h"

#include <gmock/gmock.h>

namespace {

using namespace bake;

// Lists go in square brackets and maps in braces, with a space between items and key= before those
// that have a key. The order of the items is kept, so the expected strings pin that down too.
std::string flatten(const DataNode& node) {
    if (node.kind == DataKind::Text) return node.text;
    std::string text;
    for (const DataNode& item : node.items)
        text += (text.empty() ? "" : " ") + (item.key.empty() ? "" : item.key + "=") + flatten(item);
    return node.kind == DataKind::List ? "[" + text + "]" : "{" + text + "}";
}

// The palette has one color, red2, which is ff0010 in hexadecimal.
DataNode baked(const std::string& first, const std::string& second = "") {
    return sceneTree({parseYaml(first, "a.yaml"), parseYaml(second, "b.yaml")}, readColorNames("255 0 16\tred2"));
}

std::string objectsOf(const std::string& source) {
    return flatten(require(baked(source), "objects"));
}

TEST(SceneBake, MergesObjectsOverPrefabsThatUseEachOther) {
    // The kind elm replaces the default oak, so the sprite becomes tree_elm and the extras elm0
    // and elm1. Look is merged key by key, Box: false takes the box away, and children are added
    // after the prefab's own. Cells are 16 units wide and high: cell [1, 2] stands at x 24, the
    // middle of its column, and y -48, the bottom of its row, and at moves it to x 25.
    EXPECT_EQ(objectsOf(R"(
prefabs:
  thing: {params: {sprite: ~, extras: []}, Look: {sprite: $sprite, color: red2/0.5}, Box: {}, children: [{name: a}, $extras]}
  tree: {params: {kind: oak}, use: thing, with: {sprite: tree_$kind, extras: [{repeat: 2, name: $kind$i}]}}
objects:
  - {use: tree, with: {kind: elm}, Look: {order: 2}, Box: false, children: [{name: z}], cell: [1, 2], at: [1, 0]}
)"),
              "[{Look={sprite=tree_elm color=#ff001080 order=2} children=[{name=a} {name=elm0} {name=elm1} {name=z}] "
              "name=tree at=[25 -48]}]");
}

TEST(SceneBake, WorksOutFormulas) {
    // A remainder takes the sign of the divisor, so -7 % 3 is 2. With n at 2 the list of two has
    // no item n, which leaves max(2, 7). A formula or name that is the whole value keeps its type,
    // as $list does, and $$ stands for a plain dollar sign.
    const std::pair<std::string, std::string> cases[] = {
        {"${1 + 2 * 3 - 4 / 2}", "5"},
        {"${8 - 2 - 1}", "5"},
        {"${-7 % 3}", "2"},
        {"${0.1 * 3}", "0.3"},
        {"${n >= 2 && !(n == 3) ? 'a' + n : 'b'}", "a2"},
        {"${n < len(list) ? list[n] : max(n, floor(7.5))}", "7"},
        {"${list[1].x}px", "9px"},
        {"$$5 or $5", "$5 or $5"},
        {"$list", "[4 {x=9}]"},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_EQ(objectsOf("constants: {n: 2, list: [4, {x: 9}]}\nobjects: [{v: " + formula + "}]"),
                  "[{v=" + value + "}]");
}

TEST(SceneBake, LoopsAndPlacesByMap) {
    // The first item fails the condition, yet the second still has $i at 1, its place in the list.
    // In the map a dot and a space both leave a cell empty, and chance: 0 keeps r out. The q is
    // named q0 although a post was placed before it.
    EXPECT_EQ(objectsOf(R"(
prefabs: {post: {}}
objects:
  - {for: [{n: 1}, {n: 5}], if: ${n > 2}, let: {n: ${n * 2}}, name: $n-$i}
  - map:
      legend: {p: post, q: {choose: [post], name: q$i, at: [1, 0]}, r: {use: post, chance: 0}}
      rows: |
        p.r
         q
)"),
              "[{name=10-1} {children=[{name=post at=[8 -16]} {name=q0 at=[25 -32]}]}]");
}

TEST(SceneBake, HigherGroundSpillsOverItsNeighbours) {
    // Layers hold one number per cell, counting sprites from 1, with 0 for none. The first layer
    // is the ground itself, g w w w. The second lays grass edges on the water: e_w to the right of
    // the grass, e_n below it and e_nw diagonally. The tile with weight 0 isn't used.
    EXPECT_EQ(objectsOf(R"(
grounds:
  grass: {tiles: g, rank: 1, edges: e}
  water: {tiles: {w: 1, never: 0}, solid: true}
objects:
  - ground: {legend: {g: grass, w: water}, order: 3, rows: "gw\nww"}
)"),
              "[{TileMap={sprites=[g w e_w e_n e_nw] columns=2 layers=[1 2 2 2 0 3 4 5] solid=0111 order=3}}]");
}

TEST(SceneBake, FilesAddToOneController) {
    // Lists under the same key are joined in the order of the files, and a new key goes after
    // those already there.
    const DataNode tree = baked("controller: {Shop: {a: 1, stock: [x]}}", "controller: {Shop: {b: 2, stock: [y]}}");
    EXPECT_EQ(flatten(require(tree, "controller")), "{Shop={a=1 stock=[x y] b=2}}");
}

TEST(SceneBake, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"objects:\n- use: nothing", "b.yaml:2: there is no prefab"},
        {"objects:\n- use: p", "b.yaml:2: p needs the parameter"},
        {"objects:\n- use: p\n  with: {x: 1, y: 2}", "b.yaml:3: p has no parameter \"y\""},
        {"objects:\n- name: $who", "b.yaml:2: there is no variable"},
        {"objects:\n- name: ${1 +}", "b.yaml:2: ${1 +} can't be read"},
        {"objects:\n- Look: {color: mauve9}", "b.yaml:2: the palette has no"},
        {"objects:\n- map:\n    legend: {}\n    rows: |\n      ..\n      .x", "b.yaml:6: the legend has no 'x'"},
        {"prefabs: {q: {use: q}}\nobjects: [{use: q}]", "b.yaml:1: this is defined by itself"},
        {"\nprefabs: {p: {}}", "b.yaml:2: \"p\" is already at a.yaml:1"},
        {"objects:\n- {name: a, name: b}", "b.yaml:2: \"name\" is given twice"},
        {"objects:\n- repeat: 1e12", "b.yaml:2: nothing repeats more than"},
        {"objects:\n- {cell: [nan, 0]}", "b.yaml:2: expected a number"},
        {"\nobjects: &all [*all]", "b.yaml:2: this is defined by itself"},
        {"objects: [\n", "b.yaml:2: "},
    };
    // The prefab p stands in a.yaml, and the ~ gives its parameter x no default, so using p
    // without x is a mistake.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { baked("prefabs: {p: {params: {x: ~}}}", mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(mistake.second)));
}

} // namespace
