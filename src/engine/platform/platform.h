// What kind of machine the game believes it is on. It is a value given at start, so that every platform's behaviour
// runs, and is tested, on any of them.
#pragma once

#include "engine/platform/formats.h"

#include <optional>
#include <string>

enum class PlatformKind { Linux, Windows, IPhone, Android };

struct Platform {
    PlatformKind kind = PlatformKind::Linux;
    // The development environment, with its test keys and full log. Only tools turn it on.
    bool development = false;
    // The player's own folder for saves and settings, without a closing slash.
    std::string dataFolder;
    // No lock could be had on it, so another copy of the game may be using it at the same time.
    bool dataFolderUnlocked = false;
    // Tools fix the date and only log links, so that runs repeat and open nothing.
    std::optional<Date> fixedDate;
    bool opensLinks = true;

    // The machine this runs on, with the folder chosen for the data or else the user's data folder for an application
    // of that name. When the system has none to offer, the current folder, as the log says.
    static Platform host(const std::string& application, const std::string& chosenFolder = {});

    bool isPhone() const { return kind == PlatformKind::IPhone || kind == PlatformKind::Android; }
    bool isAndroid() const { return kind == PlatformKind::Android; }
    bool isWindows() const { return kind == PlatformKind::Windows; }
    // What ends a line in the text files that the player's system reads.
    const char* lineBreak() const { return isWindows() ? "\r\n" : "\n"; }

    Date today() const;
    // Hands a web or mail address to the system, never through a shell. Anything else is logged and refused.
    void openUrl(const std::string& url) const;
};

// The baked assets: beside the program in a build folder, or under share/<application> when installed.
std::string findAssetFolder(const std::string& application);
