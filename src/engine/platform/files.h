// Whole-file reading and writing. Except for assets, a failure comes back as an empty result or an error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Far above any file the game writes. A player's file beyond it counts as unreadable.
inline constexpr std::size_t largestPlayerFile = std::size_t{64} << 20;

// Tells one file from another, and a file from itself before a change: a write in place changes its size or time, and
// a write through a temporary file brings another file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

bool fileExists(const std::string& path);
// Of whatever is at the path, a link itself rather than what it leads to. Empty when there is nothing.
std::optional<FileIdentity> identityOf(const std::string& path);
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
// Makes the folder if it is missing. With `written`, gives the identity of the new file.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view content,
                                          FileIdentity* written = nullptr);
[[nodiscard]] std::error_code renameFile(const std::string& from, const std::string& to);
// Gives what is at the path a second name too, so that it stays when the first is written over; where the system can't
// do that, moves it to the second name.
[[nodiscard]] std::error_code keepAlsoAs(const std::string& path, const std::string& second);
// A file that isn't there counts as deleted.
[[nodiscard]] std::error_code deleteFile(const std::string& path);
// Removes the temporary files that writes of these files, cut short by a crash, left beside them; every other file
// stays. Only safe while their folder is locked, since another copy's write in progress looks the same.
void removeLeftoverTemporaries(const std::vector<std::string>& paths);
