// Keeps a second copy of the game off a data folder, where the two would write over each other's saves. The lock is
// the system's own and goes with the process, however it ends, so a copy that was killed leaves none behind.
#pragma once

#include "engine/platform/descriptor.h"

#include <string>

class FolderLock {
public:
    // Makes the folder if it is missing. One that can't hold the lock's file, being read-only, stays unlocked: nothing
    // can be saved there anyway.
    explicit FolderLock(const std::string& folder);

    // Another process holds the folder, and this one took nothing.
    bool heldElsewhere() const { return elsewhere; }
    // This process holds the folder.
    bool held() const { return static_cast<bool>(file); }

private:
    Descriptor file;
    bool elsewhere = false;
};
