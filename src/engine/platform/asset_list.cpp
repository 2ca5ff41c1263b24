/*
 * Builds the text of the asset list and checks an installation against it. Both sides make the
 * closing line with the same function. Checking first proves the list itself, then compares the
 * files with it one by one and stops at the first that differs.
 */
#include "engine/platform/asset_list.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/checksum.h"
#include "engine/platform/files.h"
#include "engine/platform/parsing.h"

#include <fmt/core.h>

#include <filesystem>
#include <vector>

namespace {

constexpr std::string_view listEnd = ".";
constexpr std::size_t checksumDigits = 8;

struct ListedAsset {
    std::uintmax_t size = 0;
    std::uint32_t checksum = 0;
    std::string path;
};

// Padded with zeros to the fixed width that parseChecksum demands: 0x1a2b becomes 00001a2b.
std::string hexadecimal(std::uint32_t checksum) {
    return fmt::format("{:0{}x}", checksum, checksumDigits);
}

std::optional<std::uint32_t> parseChecksum(std::string_view digits) {
    if (digits.size() != checksumDigits) return std::nullopt;
    return parseNumber<std::uint32_t>(digits, 16);
}

// Only the first two spaces divide the line, so a path may contain more of them. With no space at
// all, afterSize + 1 wraps round to 0 and the second search finds nothing either, so the line is
// turned down. An empty path is turned down too.
std::optional<ListedAsset> parseLine(std::string_view line) {
    const std::size_t afterSize = line.find(' ');
    const std::size_t afterChecksum = line.find(' ', afterSize + 1);
    if (afterChecksum == std::string_view::npos || afterChecksum + 1 == line.size()) return std::nullopt;
    const std::optional<std::uintmax_t> size = parseNumber<std::uintmax_t>(line.substr(0, afterSize));
    const std::optional<std::uint32_t> checksum =
        parseChecksum(line.substr(afterSize + 1, afterChecksum - afterSize - 1));
    if (!size || !checksum) return std::nullopt;
    return ListedAsset{*size, *checksum, std::string(line.substr(afterChecksum + 1))};
}

std::string endLine(std::string_view linesAbove) {
    return fmt::format("{} {}", listEnd, hexadecimal(checksumOf(linesAbove)));
}

// Each line is read, and the last vouches for all the others.
std::vector<ListedAsset> readList(const std::string& path) {
    const std::string list = readAsset(path);
    std::vector<std::string_view> lines = split(list, "\n");
    // A complete list ends in a newline, which leaves an empty piece after the closing line. A
    // list cut off within a line fails here.
    if (lines.size() < 2 || !lines.back().empty()) throw AssetError(path + " is damaged at its end");
    lines.pop_back();
    const std::string_view last = lines.back();
    lines.pop_back();
    std::vector<ListedAsset> assets;
    for (const std::string_view line : lines) {
        std::optional<ListedAsset> asset = parseLine(line);
        // Each line before this one added an asset, so their count gives the line's number.
        if (!asset) throw AssetError(fmt::format("{} is damaged at line {}", path, assets.size() + 1));
        assets.push_back(std::move(*asset));
    }
    // The pieces are views into the list, so the distance between the pointers is the length of
    // everything above the last line, newlines included. This comes after the parsing so that a
    // malformed line is reported by its number.
    if (last != endLine(std::string_view(list).substr(0, last.data() - list.data())))
        throw AssetError(path + " is damaged at its end");
    return assets;
}

} // namespace

std::string assetListLine(std::uintmax_t size, std::uint32_t checksum, std::string_view path) {
    return fmt::format("{} {} {}\n", size, hexadecimal(checksum), path);
}

std::string endedAssetList(std::string lines) {
    // Worked out first, because the next line moves the text away.
    const std::string end = endLine(lines);
    return std::move(lines) + end + '\n';
}

void verifyAssets(const std::string& assetFolder) {
    const std::string folder = assetFolder + '/';
    for (const ListedAsset& asset : readList(folder + assetListFile)) {
        const std::string path = folder + asset.path;
        std::error_code error;
        // With an error code a missing file doesn't throw here, and so can be reported as an
        // AssetError.
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error) throw AssetError("cannot read " + path);
        // The size costs no reading, so a file cut short is found before its contents are summed.
        if (size != asset.size) throw AssetError(path + " is damaged");
        const std::optional<std::uint32_t> checksum = checksumOfFile(path);
        if (!checksum) throw AssetError("cannot read " + path);
        if (*checksum != asset.checksum) throw AssetError(path + " is damaged");
    }
}
