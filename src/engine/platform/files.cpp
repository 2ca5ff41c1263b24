/*
 * Reads regular files through one block loop, and writes a file by putting a finished new one in
 * its place. The reading functions open with openRegularFile and differ in when the callback they
 * hand to readBlocks ends the loop. A write goes to a temporary file beside the target, which is
 * flushed, closed and only then renamed over it. The clean-up at the end knows such files by their
 * names alone, so temporaryName and isTemporaryOf must change together.
 */
#include "engine/platform/files.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

constexpr std::string_view lineBreaks = "\r\n";

// Has to be called right after the failing call, before another one can change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Without waiting: a pipe with nobody at its other end opens at once, and is then turned away.
Descriptor openRegularFile(const std::string& path, std::size_t& size) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // The type is asked of the open descriptor, not of the path, so what was checked is what gets
    // read, even if the path is given to another file meanwhile. On failure `size` keeps its old
    // value.
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return Descriptor();
    size = static_cast<std::size_t>(status.st_size);
    return file;
}

// Hands the file over a block at a time until `take` says it has enough. False when a read fails.
bool readBlocks(const Descriptor& file, const std::function<bool(std::string_view block)>& take) {
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        // Being stopped by `take` counts as success, just as the end of the file does, so a caller
        // that stops early for a reason of its own must check for it afterwards.
        if (count == 0 || !take({buffer.data(), static_cast<std::size_t>(count)})) return true;
    }
}

enum class Reading { Whole, FirstLine };

// A file that grows while it is read is read no further than `largest`.
std::optional<std::string> readFrom(const Descriptor& file, std::size_t largest, Reading reading,
                                    std::size_t expected = 0) {
    std::string content;
    content.reserve(std::min(expected, largest));
    const bool read = readBlocks(file, [&](std::string_view block) {
        content.append(block);
        // The content can pass `largest` by at most one block before this stops it. That excess is
        // what marks the file as too large below, so the block is appended before the test.
        return content.size() <= largest &&
               (reading == Reading::Whole || block.find_first_of(lineBreaks) == std::string_view::npos);
    });
    if (!read || content.size() > largest) return std::nullopt;
    return content;
}

bool writeAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = ::write(file.get(), content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        // A write may take only part of what it is given, so the rest goes round again.
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

constexpr std::string_view temporaryEnding = ".tmp";

// The name of a temporary file, with the writer's process and its count of writes.
std::string temporaryName(const std::string& path, unsigned count) {
    return path + "." + std::to_string(::getpid()) + "-" + std::to_string(count) + std::string(temporaryEnding);
}

// A temporary name that a write of `target` makes: its name, a number, a dash, a number.
bool isTemporaryOf(std::string_view name, std::string_view target) {
    // The length is checked first because the start and the ending could overlap: with the target
    // "a.tmp", the name "a.tmp" passes both other tests, yet is too short to have both parts cut
    // off.
    if (name.size() < target.size() + temporaryEnding.size() || !name.starts_with(target) ||
        !name.ends_with(temporaryEnding))
        return false;
    name.remove_prefix(target.size());
    name.remove_suffix(temporaryEnding.size());
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t dash = name.find('-');
    // For the target "save.dat", the name "save.dat.4120-7.tmp" has been cut to ".4120-7", and
    // both "4120" and "7" are digits. "save.dat.tmp" is cut to nothing, has no dash and is left
    // alone.
    return name.starts_with('.') && dash != std::string_view::npos && digits(name.substr(1, dash - 1)) &&
           digits(name.substr(dash + 1));
}

FileIdentity identityFrom(const struct stat& status) {
    return {.device = static_cast<std::uint64_t>(status.st_dev),
            .number = static_cast<std::uint64_t>(status.st_ino),
            .size = static_cast<std::int64_t>(status.st_size),
            .modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec),
            .modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

// A name beside the target that no other write, in this process or another, is using. One that is taken, by a file
// or a link, is passed over.
Descriptor createTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> written = 0;
    constexpr int attempts = 1000;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        name = temporaryName(path, written++);
        Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, readableByAll));
        // Only a taken name is worth another try. After any other failure the empty descriptor
        // goes back with errno still set, which writeToDisk reads.
        if (file || errno != EEXIST) return file;
    }
    return Descriptor();
}

std::error_code writeToDisk(const std::string& path, std::string_view content, FileIdentity* written) {
    std::string temporary;
    Descriptor file = createTemporary(path, temporary);
    if (!file) return lastError();
    std::error_code error;
    struct stat status {};
    // The order matters. The flush comes before the rename, so that the target's name doesn't lead
    // to content that isn't on the disk yet; fstat needs the descriptor still open; and closing
    // can itself report a failed write. The chain stops at the first failure, so errno belongs to
    // that one.
    if (!writeAll(file, content) || ::fsync(file.get()) != 0 || ::fstat(file.get(), &status) != 0 || !file.close())
        error = lastError();
    // Renaming keeps the file's number, size and modification time, so this matches what
    // identityOf later finds at the target. It is filled in before the rename, so it means
    // something only when no error comes back.
    if (!error && written) *written = identityFrom(status);
    if (!error) error = renameFile(temporary, path);
    if (error) ::unlink(temporary.c_str());
    return error;
}

} // namespace

bool fileExists(const std::string& path) {
    // An error while looking counts as absence. Links are followed here, so a link that leads
    // nowhere doesn't exist, though identityOf still gives its identity.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return identityFrom(status);
}

bool readInBlocks(const std::string& path, const std::function<void(std::string_view block)>& take) {
    std::size_t size = 0;
    const Descriptor file = openRegularFile(path, size);
    // A read can fail partway, so `take` may already have had some blocks when this returns false.
    return file && readBlocks(file, [&](std::string_view block) {
               take(block);
               return true;
           });
}

std::optional<std::string> readFile(const std::string& path) {
    std::size_t size = 0;
    const Descriptor file = openRegularFile(path, size);
    // The limit is out of practical reach; the size found at opening only spares the string from
    // growing step by step.
    return file ? readFrom(file, std::numeric_limits<std::size_t>::max() - 1, Reading::Whole, size) : std::nullopt;
}

std::optional<std::string> readFirstLine(const std::string& path, std::size_t largest) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t size = 0;
    const Descriptor file = openRegularFile(path, size);
    if (!file || size > largest) return std::nullopt;
    std::optional<std::string> line = readFrom(file, largest, Reading::FirstLine);
    if (!line) return std::nullopt;
    // The last block may hold text beyond the break: "en\r\nmore" is cut at 2, leaving "en".
    // Without a break the search gives npos, and the smaller value keeps the whole text. An empty
    // file gives an empty line, not a failure.
    line->resize(std::min(line->find_first_of(lineBreaks), line->size()));
    if (line->starts_with(byteOrderMark)) line->erase(0, byteOrderMark.size());
    return line;
}

std::string readAsset(const std::string& path) {
    std::optional<std::string> content = readFile(path);
    if (!content) throw AssetError("cannot read " + path);
    return std::move(*content);
}

std::error_code replaceFile(const std::string& path, std::string_view content, FileIdentity* written) {
    std::error_code error;
    // A bare file name has no folder part, so there is nothing to make.
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, error);
    return error ? error : writeToDisk(path, content, written);
}

std::error_code renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code keepAlsoAs(const std::string& path, const std::string& second) {
    if (::link(path.c_str(), second.c_str()) == 0) return {};
    // A second name already in use is an error and not a reason to rename, because renaming would
    // replace the file that has it.
    return errno == EEXIST ? lastError() : renameFile(path, second);
}

std::error_code deleteFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}

void removeLeftoverTemporaries(const std::vector<std::string>& paths) {
    for (const std::filesystem::path path : paths) {
        const std::string target = path.filename().string();
        std::error_code error;
        // A folder that can't be opened or read ends only its own walk, and the next path still
        // gets its turn. Removal has a separate error code, so one file that can't be removed
        // doesn't end the walk.
        for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
             entry.increment(error))
            if (std::error_code kept; isTemporaryOf(entry->path().filename().string(), target))
                std::filesystem::remove(entry->path(), kept);
    }
}
