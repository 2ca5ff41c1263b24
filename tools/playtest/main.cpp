/*
 * Reads the command line, builds the playtest and feeds it commands from standard input or from a
 * script file. The exit status is 0 when the run went through, 1 when the script or the game
 * failed and 2 when the command line was wrong.
 */
#include "playtest/arguments.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

// Serves both the option's check and the lookup after parsing, so a name that passed the check is
// found. The default name must be a key here too.
const std::map<std::string, PlatformKind> platforms{{"linux", PlatformKind::Linux},
                                                    {"windows", PlatformKind::Windows},
                                                    {"iphone", PlatformKind::IPhone},
                                                    {"android", PlatformKind::Android}};

int refuse(const std::string& reason, int status) {
    // Keeps to the first line of the reason. Without a line break, find gives npos and substr
    // takes the whole text.
    std::cerr << "playtest: " << reason.substr(0, reason.find('\n')) << '\n';
    return status;
}

int play(const PlaytestOptions& options, const std::string& scriptFile) {
    Playtest test(options);
    if (scriptFile.empty()) {
        // Returns 0 whatever the single commands answered, unless an exception gets out.
        runInteractively(test, std::cin, std::cout);
        return 0;
    }
    std::ifstream script(scriptFile);
    const std::string failure = runScript(test, script, std::cout);
    // An empty string from runScript means that the script reached its end.
    return failure.empty() ? 0 : refuse(scriptFile + ", " + failure, 1);
}

} // namespace

int main(int argc, char** argv) {
    PlaytestOptions options;
    std::string platform = "linux";
    std::string size = "1280x720";
    std::string scriptFile;
    CLI::App arguments{"Runs the whole game by commands, one a line, and answers each in JSON.", "playtest"};
    arguments.add_option("--data-dir", options.dataFolder, "The folder for saves and settings")->required();
    arguments.add_option("--seed", options.seed, "Makes the run repeatable");
    arguments.add_option("--platform", platform, "The platform to behave as")->check(CLI::IsMember(platforms));
    // CLI11 takes an empty string from a check as consent and any other as the error to show.
    arguments.add_option("--size", size, "The screen's size")->check([](const std::string& text) {
        return std::string(parseSize(text) ? "" : "not a size such as 1280x720");
    });
    arguments.add_flag("--dev", options.development, "The development environment, with its test keys");
    arguments.add_flag("--window", options.window, "Show the game, at its own pace");
    arguments.add_option("script", scriptFile, "Read from this file and stop at the first failure")
        ->check(CLI::ExistingFile);

    try {
        arguments.parse(argc, argv);
        options.platform = platforms.at(platform);
        // Dereferenced without a test, because the check above has refused any size that parseSize
        // can't read.
        options.size = *parseSize(size);
        return play(options, scriptFile);
    } catch (const CLI::Success& request) {
        // Success, thrown for --help, derives from ParseError, so its handler must stand first or
        // a request for help would be refused with status 2. Both must stand before
        // std::exception, from which they derive in turn.
        return arguments.exit(request);
    } catch (const CLI::ParseError& mistake) {
        return refuse(std::string(mistake.what()) + " (try --help)", 2);
    } catch (const std::exception& failure) {
        return refuse(failure.what(), 1);
    }
}
