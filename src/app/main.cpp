/*
 * Reads the command line, claims the data folder and runs the game until it ends. The exit status
 * is 0 after a normal run, 2 for a mistake in the arguments and 1 for other failures.
 */
#include "app/game.h"
#include "app/launch_messages.h"
#include "core/save/save_files.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/message_box.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App arguments{std::string(gameTitle) + ": deliver food, pay your debts, build a neighbourhood.", gameFileName};
    arguments.set_version_flag("--version", std::string(gameTitle) + " " + DEDEZODA_VERSION);
    std::string dataFolder;
    arguments.add_option("--data-dir", dataFolder, "Keep saves and settings in this folder")->type_name("DIR");

    try {
        arguments.parse(argc, argv);
        Platform platform = Platform::host(gameFileName, dataFolder);
        // Held until the try block is left, which covers the whole run of the game.
        const FolderLock lock(platform.dataFolder);
        if (lock.heldElsewhere()) return refuseSecondCopy(platform.dataFolder, showErrorBox);
        if (lock.held()) {
            // Done only under the lock, since another copy could still be writing its temporaries.
            removeLeftoverTemporaries(SaveFiles(platform.dataFolder).allPaths());
        } else {
            warnUnlocked(platform.dataFolder, lock.failure());
            platform.dataFolderUnlocked = true;
        }
        Game({.title = gameTitle, .assetFolder = findAssetFolder(gameFileName), .platform = platform}).run();
        return 0;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success, which derives from ParseError and so
        // has to be caught before it.
        return arguments.exit(request);
    } catch (const CLI::ParseError& mistake) {
        return refuse(std::string(mistake.what()) + " (try --help)", 2);
    } catch (const std::exception& failure) {
        return refuseAloud(failure.what(), 1, showErrorBox);
    }
}
