#include "engine/platform/asset_list.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"

#include <filesystem>
#include <sstream>

void verifyAssets(const std::string& assetFolder) {
    const std::string folder = assetFolder + '/';
    std::istringstream list(readAsset(folder + assetListFile));
    if (!list.view().ends_with("\n.\n")) throw AssetError(folder + assetListFile + " is damaged");
    std::uintmax_t listedSize = 0;
    for (std::string name; list >> listedSize >> std::ws && std::getline(list, name);) {
        const std::string path = folder + name;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error) throw AssetError("cannot read " + path);
        if (size != listedSize) throw AssetError(path + " is damaged");
    }
}
