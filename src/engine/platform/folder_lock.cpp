#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>

FolderLock::FolderLock(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // Only readable is enough to lock it, so a folder made read-only is held as well.
    Descriptor opened(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) {
        why = {errno, std::generic_category()};
        return;
    }
    int result = 0;
    do result = ::flock(opened.get(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        folder = std::move(opened);
        return;
    }
    elsewhere = errno == EWOULDBLOCK;
    if (!elsewhere) why = {errno, std::generic_category()};
}
