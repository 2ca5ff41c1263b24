#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>

namespace {

Descriptor openLockFile(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, readableByAll));
    // A lock can be taken through a file that is only readable, as in a folder made read-only.
    return file ? std::move(file) : Descriptor(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file = openLockFile(folder + "/.lock");
    if (!file) return;
    int result = 0;
    do result = ::flock(file.get(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return;
    elsewhere = errno == EWOULDBLOCK;
    file = Descriptor();
}
