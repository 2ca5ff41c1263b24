/*
 * Collects what a Library is made of: the palette's text, each art source with its name, and plans
 * taken from the YAML constants in a folder beside the art folder.
 */
#include "bake/art/art_folder.h"

#include "bake/art/bake_art.h"
#include "bake/data/nodes.h"
#include "bake/data/yaml_source.h"
#include "bake/source_files.h"
#include "engine/platform/files.h"

namespace bake::art {

namespace {

Plans readPlans(const std::filesystem::path& folder) {
    Plans plans;
    // Files without constants are skipped. If two files share a key, the one read later replaces
    // the plan.
    for (const DataNode& file : readYamlFolder(folder))
        if (const DataNode* constants = find(file, "constants"))
            for (const DataNode& constant : mapOf(*constants)) plans[constant.key] = linesOf(constant.text);
    return plans;
}

} // namespace

Library readArtFolder(const std::filesystem::path& folder) {
    std::vector<SourceText> sources;
    for (const std::filesystem::path& file : filesBelow(folder, ".art"))
        sources.push_back({sourceName(file), readAsset(file.string())});
    return {readAsset((folder / "palette.gpl").string()), sources, readPlans(folder / ".." / artPlansFolder)};
}

} // namespace bake::art
