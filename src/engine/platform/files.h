// Whole-file reading and writing. Except for assets, a failure comes back as an empty result or an error code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
// Hands the file over a block at a time, and tells whether all of it could be read.
bool readInBlocks(const std::string& path, const std::function<void(std::string_view block)>& take);
// Without its line break or a byte-order mark.
std::optional<std::string> readFirstLine(const std::string& path);
// Throws AssetError when the file can't be read.
std::string readAsset(const std::string& path);

// Writes a temporary file, flushes it to the disk and renames it, so that a crash or a full disk leaves the old file or
// the new one, whole. Makes the folder if it is missing.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view content);
[[nodiscard]] std::error_code renameFile(const std::string& from, const std::string& to);
// A file that isn't there counts as deleted.
[[nodiscard]] std::error_code deleteFile(const std::string& path);
