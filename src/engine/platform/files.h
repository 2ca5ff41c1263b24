// Whole-file reading and writing. Except for assets, a failure comes back as an empty result or an error code.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Far above any file the game writes. A player's file beyond it counts as unreadable.
inline constexpr std::size_t largestPlayerFile = std::size_t{64} << 20;

bool fileExists(const std::string& path);
// Only regular files are read, through links; a pipe, a device or a folder counts as unreadable.
std::optional<std::string> readFile(const std::string& path);
// Hands a regular file over a block at a time, and tells whether all of it could be read.
bool readInBlocks(const std::string& path, const std::function<void(std::string_view block)>& take);
// Without its line break or a byte-order mark. Reads no further than the first line break, and nothing of a file
// larger than `largest`.
std::optional<std::string> readFirstLine(const std::string& path, std::size_t largest = largestPlayerFile);
// Throws AssetError when the file can't be read.
std::string readAsset(const std::string& path);

// Writes a temporary file of its own, flushes it to the disk and renames it, so that a crash, a full disk or another
// writer leaves the old file or the new one, whole. The temporary file is always made new, and never through a link.
// Makes the folder if it is missing.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view content);
[[nodiscard]] std::error_code renameFile(const std::string& from, const std::string& to);
// A file that isn't there counts as deleted.
[[nodiscard]] std::error_code deleteFile(const std::string& path);
// Removes the temporary files that writes cut short by a crash left in the folder. Only safe while the folder is
// locked, since another copy's write in progress looks the same.
void removeLeftoverTemporaries(const std::string& folder);
