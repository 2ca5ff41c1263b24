/*
 * Runs command lines against the game and writes a line of JSON for each that has an answer.
 * runCommand parses a line, dispatch looks the command up in a shared table and lets it fill in
 * the answer, and a standard exception on the way becomes an error answer. runScript and
 * runInteractively both loop over runCommand, but the first stops at a failure.
 */
#include "playtest/script.h"

#include "playtest/commands/commands.h"
#include "playtest/playtest.h"

#include <istream>
#include <ostream>

namespace {

const CommandTable& allCommands() {
    static const CommandTable all = [] {
        CommandTable table;
        addInputCommands(table);
        addScreenCommands(table);
        addStateCommands(table);
        addBotCommands(table);
        addMonkeyCommands(table);
        return table;
    }();
    return all;
}

void dispatch(Playtest& test, Arguments& arguments, Json& answer) {
    std::string name = arguments.word();
    // Bot commands are looked up by two words, joined by one space into a single key.
    if (name == "bot") name += ' ' + arguments.word();
    const auto command = allCommands().find(name);
    if (command == allCommands().end()) throw Failure("unknown command: " + name);
    command->second({test, arguments, answer});
    arguments.finish();
}

} // namespace

std::optional<Answer> runCommand(Playtest& test, const std::string& line, int lineNumber) {
    Arguments arguments(line);
    if (arguments.empty()) return std::nullopt;
    Json answer{{"ok", true}};
    std::string error;
    try {
        if (test.breakdown()) throw Failure("the game can't go on: " + *test.breakdown());
        dispatch(test, arguments, answer);
    } catch (const std::exception& failure) {
        error = (lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : "") + failure.what();
        // Replaces the whole answer, so whatever the command had filled in before it failed is
        // dropped.
        answer = {{"ok", false}, {"error", error}};
        if (lineNumber > 0) answer["line"] = lineNumber;
    }
    return Answer{lineOf(answer), error};
}

std::string runScript(Playtest& test, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank lines and comments count too, so the number is the line's place in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        const std::optional<Answer> answer = runCommand(test, line, number);
        if (!answer) continue;
        // endl flushes, so a reader gets this answer before the next command runs.
        answers << answer->json << std::endl;
        if (!answer->error.empty()) return answer->error;
    }
    return {};
}

void runInteractively(Playtest& test, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);)
        if (const std::optional<Answer> answer = runCommand(test, line)) answers << answer->json << std::endl;
}
