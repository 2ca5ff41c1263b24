// Finding and reading content sources, and writing assets. A failure throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The files in a folder or below it, in path order; with an extension such as ".yaml", only those that have it.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension = {});

// How messages name a source: its path from the content folder on, which is the same on every machine.
std::string sourceName(const std::filesystem::path& file);

std::vector<std::string> linesOf(std::string_view text);

void writeAsset(const std::filesystem::path& file, std::string_view bytes);

} // namespace bake
