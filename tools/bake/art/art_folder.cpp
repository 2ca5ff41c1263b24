#include "bake/art/art_folder.h"

#include "bake/source_files.h"
#include "engine/platform/files.h"

namespace bake::art {

Library readArtFolder(const std::filesystem::path& folder) {
    std::vector<SourceText> sources;
    for (const std::filesystem::path& file : filesBelow(folder, ".art"))
        sources.push_back({sourceName(file), readAsset(file.string())});
    return {readAsset((folder / "palette.gpl").string()), sources};
}

} // namespace bake::art
