#include "engine/platform/files.h"

#include "engine/platform/asset_error.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code writeToDisk(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

} // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool readInBlocks(const std::string& path, const std::function<void(std::string_view block)>& take) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::array<char, 1 << 16> buffer;
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        take({buffer.data(), count});
    return !std::ferror(file.get());
}

std::optional<std::string> readFile(const std::string& path) {
    std::string content;
    std::error_code sizeUnknown;
    if (const auto size = std::filesystem::file_size(path, sizeUnknown); !sizeUnknown) content.reserve(size);
    if (!readInBlocks(path, [&](std::string_view block) { content += block; })) return std::nullopt;
    return content;
}

std::optional<std::string> readFirstLine(const std::string& path) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::optional<std::string> content = readFile(path);
    if (!content) return std::nullopt;
    std::string_view text = *content;
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string readAsset(const std::string& path) {
    std::optional<std::string> content = readFile(path);
    if (!content) throw AssetError("cannot read " + path);
    return std::move(*content);
}

std::error_code replaceFile(const std::string& path, std::string_view content) {
    std::error_code error;
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error) return error;

    const std::string temporary = path + ".tmp";
    error = writeToDisk(temporary, content);
    if (!error) error = renameFile(temporary, path);
    if (error) std::remove(temporary.c_str());
    return error;
}

std::error_code renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code deleteFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}
