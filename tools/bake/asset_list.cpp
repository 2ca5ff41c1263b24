#include "bake/asset_list.h"

#include "bake/fonts.h"
#include "bake/source_files.h"
#include "engine/platform/asset_list.h"
#include "engine/platform/checksum.h"

#include <stdexcept>

namespace bake {

namespace {

// The fonts aren't ours: the font package may change them, and the game reads them whole when it opens them.
bool isListed(const std::string& name) {
    return !name.starts_with('.') && name != assetListFile && !name.starts_with(std::string(fontFolder) + '/');
}

} // namespace

void listAssets(const std::filesystem::path& assets) {
    std::string lines;
    for (const std::filesystem::path& file : filesBelow(assets)) {
        const std::string name = file.lexically_relative(assets).generic_string();
        if (!isListed(name)) continue;
        const std::optional<std::uint32_t> checksum = checksumOfFile(file.string());
        if (!checksum) throw std::runtime_error("cannot read the asset " + name);
        lines += assetListLine(std::filesystem::file_size(file), *checksum, name);
    }
    writeAsset(assets / assetListFile, endedAssetList(std::move(lines)));
}

} // namespace bake
