#include "app/game.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

int refuse(const std::string& reason, int status) {
    std::fprintf(stderr, "%s: %s\n", gameFileName, reason.substr(0, reason.find('\n')).c_str());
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
        Platform platform = Platform::host(gameFileName);
        if (!dataFolder.empty()) platform.dataFolder = dataFolder;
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
