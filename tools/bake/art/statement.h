// An art source as a tree of statements: each is one line, with the lines indented under it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bake::art {

// `name=value`, or only a value.
struct Argument {
    std::string name;
    std::string value;
};

// What a grid letter stands for: a colour, or one step of a ramp. The formula is worked out when the grid is drawn.
struct Key {
    static constexpr int wholeValue = -1;

    std::string formula;
    int step = wholeValue;
};
using Keys = std::map<char, Key>;

void addKeys(Keys& keys, const Argument& argument);

struct ArtFile;

struct Statement {
    const ArtFile* file = nullptr;
    int line = 0;
    std::string command;
    std::vector<Argument> arguments;
    std::vector<Statement> children;

    // Only in a grid or a tile.
    std::vector<std::string> rows;
    std::shared_ptr<const Keys> keys;

    [[noreturn]] void fail(const std::string& message) const;
    // For commands that would silently pass over lines indented under them.
    void refuseChildren() const;
};

struct ArtFile {
    // Throws ContentError.
    ArtFile(std::string fileName, std::string_view source);
    ArtFile(const ArtFile&) = delete;

    std::string name;
    std::vector<Statement> statements;
    // From its unindented `let` lines.
    std::map<std::string, std::string, std::less<>> constants;
};

} // namespace bake::art
