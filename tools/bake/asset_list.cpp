#include "bake/asset_list.h"

#include "bake/source_files.h"
#include "engine/platform/asset_list.h"

#include <fmt/core.h>

namespace bake {

void listAssets(const std::filesystem::path& assets) {
    std::string list;
    for (const std::filesystem::path& file : filesBelow(assets)) {
        const std::string name = file.lexically_relative(assets).generic_string();
        const bool hidden = name.starts_with('.');
        if (!hidden && name != assetListFile) list += fmt::format("{} {}\n", std::filesystem::file_size(file), name);
    }
    writeAsset(assets / assetListFile, list + ".\n");
}

} // namespace bake
