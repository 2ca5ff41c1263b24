#include "app/game.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/message_box.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

int refuse(const std::string& reason, int status) {
    std::fprintf(stderr, "%s: %s\n", gameFileName, reason.substr(0, reason.find('\n')).c_str());
    return status;
}

// Two copies on one folder would save over each other.
int refuseSecondCopy(const std::string& dataFolder) {
    const std::string reason = "another copy of the game is already running with its saves in " + dataFolder;
    const int status = refuse(reason, 1);
    showErrorBox(gameTitle, "Sorry, " + reason + ". Close that one first.");
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App arguments{std::string(gameTitle) + ": deliver food, pay your debts, build a neighbourhood.", gameFileName};
    arguments.set_version_flag("--version", std::string(gameTitle) + " " + DEDEZODA_VERSION);
    std::string dataFolder;
    arguments.add_option("--data-dir", dataFolder, "Keep saves and settings in this folder")->type_name("DIR");

    try {
        arguments.parse(argc, argv);
        const Platform platform = Platform::host(gameFileName, dataFolder);
        const FolderLock lock(platform.dataFolder);
        if (lock.heldElsewhere()) return refuseSecondCopy(platform.dataFolder);
        if (lock.held()) removeLeftoverTemporaries(platform.dataFolder);
        Game({.title = gameTitle, .assetFolder = findAssetFolder(gameFileName), .platform = platform}).run();
        return 0;
    } catch (const CLI::Success& request) {
        return arguments.exit(request);
    } catch (const CLI::ParseError& mistake) {
        return refuse(std::string(mistake.what()) + " (try --help)", 2);
    } catch (const std::exception& failure) {
        return refuse(failure.what(), 1);
    }
}
