/*
 * Turns the parsed files into one tree of objects, templates and controller. Constants, prefabs
 * and grounds are gathered from all files first, because expanding the objects and templates needs
 * them; the controller maps are merged after that. The gathered constants and prefabs are pointers
 * into the parsed files, so the files must stay alive and unmoved until the tree is built.
 */
#include "bake/scenes/scene_bake.h"

#include "bake/data/nodes.h"
#include "bake/data/yaml_source.h"
#include "bake/scenes/expander.h"
#include "bake/source_files.h"
#include "engine/platform/files.h"

namespace bake {

namespace {

using Nodes = std::vector<const DataNode*>;

Nodes sections(const std::vector<DataNode>& files, std::string_view key) {
    Nodes found;
    for (const DataNode& file : files)
        if (const DataNode* section = find(file, key)) found.push_back(section);
    return found;
}

// One set of names is claimed across all files, so an entry also clashes with one of the same name
// in another file.
Nodes namedEntries(const std::vector<DataNode>& files, std::string_view key) {
    Nodes entries;
    UniqueNames names;
    for (const DataNode* section : sections(files, key)) {
        for (const DataNode& entry : mapOf(*section)) {
            names.claim(entry.key, entry);
            entries.push_back(&entry);
        }
    }
    return entries;
}

void gather(const std::vector<DataNode>& files, Definitions& definitions) {
    Scope& constants = definitions.constants;
    // Constants are bound as written, together with the scope that is still being filled, so one
    // may refer to another that comes later or from another file.
    for (const DataNode* constant : namedEntries(files, "constants"))
        constants.bind(constant->key, {constant, &constants});
    for (const DataNode* prefab : namedEntries(files, "prefabs")) definitions.prefabs[prefab->key] = prefab;
    // Grounds are worked out right here, so this has to come after the last constant is bound.
    for (const DataNode* ground : namedEntries(files, "grounds"))
        definitions.grounds.define(Binding{ground, &constants}.evaluated());
}

DataNode objectList(const std::vector<DataNode>& files, const std::string& key, const Definitions& definitions) {
    DataNode list{.kind = DataKind::List, .key = key};
    for (const DataNode* section : sections(files, key))
        for (const DataNode& object : listOf(*section))
            Expander(definitions).expand({&object, &definitions.constants}, list.items);
    return list;
}

// Merges maps key by key and appends lists, so {a: {x: 1}} and {a: {y: 2}} become {a: {x: 1, y:
// 2}}. Two texts under one key, or two different kinds, fail instead of one replacing the other.
void addTo(DataNode& whole, const DataNode& part) {
    for (const DataNode& entry : mapOf(part)) {
        DataNode* old = find(whole, entry.key);
        if (!old)
            whole.items.push_back(entry);
        else if (old->kind == DataKind::Map && entry.kind == DataKind::Map)
            addTo(*old, entry);
        else if (old->kind == DataKind::List && entry.kind == DataKind::List)
            old->items.insert(old->items.end(), entry.items.begin(), entry.items.end());
        else
            failAsTaken(entry.key, entry, *old);
    }
}

} // namespace

DataNode sceneTree(const std::vector<DataNode>& files, const ColorNames& colors) {
    for (const DataNode& file : files)
        allowOnly(file, {"objects", "templates", "controller", "prefabs", "constants", "grounds"});
    Definitions definitions;
    gather(files, definitions);

    DataNode templates = objectList(files, "templates", definitions);
    UniqueNames templateNames;
    // Checked on the expanded list, since names may contain variables that only expansion fills
    // in.
    for (const DataNode& object : templates.items) templateNames.claim(textOf(require(object, "name")), object);

    DataNode controller{.kind = DataKind::Map, .key = "controller"};
    // Evaluated before merging, so that keys with variables in them meet in their final form.
    for (const DataNode* section : sections(files, "controller"))
        addTo(controller, Binding{section, &definitions.constants}.evaluated());

    DataNode tree{.kind = DataKind::Map};
    tree.items.push_back(objectList(files, "objects", definitions));
    tree.items.push_back(std::move(templates));
    tree.items.push_back(std::move(controller));
    resolveColors(tree, colors);
    return tree;
}

void bakeScenes(const std::filesystem::path& sources, const std::filesystem::path& assets) {
    // The palette is looked up from the folder above the sources, so the path must not end in a
    // slash: the parent of "scenes/" would be "scenes" itself.
    const ColorNames colors = readColorNames(readAsset((sources.parent_path() / paletteFile).string()));
    writeAsset(assets / "scene.bin", encodeDataTree(sceneTree(readYamlFolder(sources), colors)));
}

} // namespace bake
