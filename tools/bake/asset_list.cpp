#include "bake/asset_list.h"

#include "bake/source_files.h"
#include "engine/platform/asset_list.h"
#include "engine/platform/checksum.h"

#include <stdexcept>

namespace bake {

void listAssets(const std::filesystem::path& assets) {
    std::string lines;
    for (const std::filesystem::path& file : filesBelow(assets)) {
        const std::string name = file.lexically_relative(assets).generic_string();
        if (name.starts_with('.') || name == assetListFile) continue;
        const std::optional<std::uint32_t> checksum = checksumOfFile(file.string());
        if (!checksum) throw std::runtime_error("cannot read the asset " + name);
        lines += assetListLine(std::filesystem::file_size(file), *checksum, name);
    }
    writeAsset(assets / assetListFile, endedAssetList(std::move(lines)));
}

} // namespace bake
