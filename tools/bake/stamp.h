// Remembers what one kind of asset was last baked from, so that it is baked again only when that changes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

class Stamp {
public:
    // The sources are files or whole folders. Their content counts, not their dates.
    Stamp(std::filesystem::path stampFile, const std::vector<std::filesystem::path>& sources);

    bool isCurrent() const;
    // Clear it before baking and record it afterwards, so that a bake that fails half way is never taken as done.
    void clear() const;
    void record() const;

private:
    std::filesystem::path file;
    std::string fingerprint;
};

} // namespace bake
