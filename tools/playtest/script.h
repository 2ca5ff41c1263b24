// Runs playtest's commands, a line at a time. README.md in this folder lists them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

class Playtest;

struct Answer {
    std::string json;  // one line
    std::string error; // empty when it went well
};

// A blank line or a comment has no answer. A failure's answer holds the line's number when one is given.
std::optional<Answer> runCommand(Playtest& test, const std::string& line, int lineNumber = 0);

// Stops at the first failure and returns it as "line 3: ..."; empty when there is none.
std::string runScript(Playtest& test, std::istream& script, std::ostream& answers);
// Answers every command, whatever became of the last.
void runInteractively(Playtest& test, std::istream& commands, std::ostream& answers);
