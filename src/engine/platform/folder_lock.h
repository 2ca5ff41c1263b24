// Keeps a second copy of the game off a data folder, where the two would write over each other's saves. The lock is
// the system's own, taken on the folder itself rather than on a file in it, so that nothing done to the files inside
// can lift it, and moving the folder takes the lock along. It goes with the process, however it ends, so a copy that
// was killed leaves none behind.
#pragma once

#include "engine/platform/descriptor.h"

#include <string>
#include <system_error>

class FolderLock {
public:
    // Makes the folder if it is missing.
    explicit FolderLock(const std::string& folder);

    // This process holds the folder.
    bool held() const { return static_cast<bool>(folder); }
    // Another process holds the folder, and this one took nothing.
    bool heldElsewhere() const { return elsewhere; }
    // When the folder is neither held here nor elsewhere: why no lock could be had, as where the system has no locks.
    std::error_code failure() const { return why; }

private:
    Descriptor folder;
    bool elsewhere = false;
    std::error_code why;
};
