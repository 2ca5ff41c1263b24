/*
 * Builds a fingerprint of one hash and name per source file when constructed, then compares it
 * with the stamp file or writes it there. Adding, removing or renaming a source changes it too.
 */
#include "bake/stamp.h"

#include "bake/source_files.h"
#include "engine/platform/files.h"

#include <fmt/core.h>

namespace bake {

namespace fs = std::filesystem;

Stamp::Stamp(fs::path stampFile, const std::vector<fs::path>& sources) : file(std::move(stampFile)) {
    const auto add = [this](const fs::path& source) {
        const std::size_t hash = std::hash<std::string>{}(readAsset(source.string()));
        fingerprint += fmt::format("{:016x} {}\n", hash, sourceName(source));
    };
    for (const fs::path& source : sources) {
        if (fs::is_regular_file(source)) add(source);
        // Yields nothing for a plain file, so that is added just once.
        for (const fs::path& inner : filesBelow(source)) add(inner);
    }
}

bool Stamp::isCurrent() const {
    return readFile(file.string()) == fingerprint;
}

void Stamp::clear() const {
    fs::remove(file);
}

void Stamp::record() const {
    writeAsset(file, fingerprint);
}

} // namespace bake
