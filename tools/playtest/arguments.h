// The words of one command line, taken from left to right. Double quotes and JSON's brackets hold blanks together, and
// "#" begins a comment. A word that is missing or of the wrong kind fails the command.
#pragma once

#include "engine/math/vec2.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

// "1280x720"
std::optional<PixelSize> parseSize(const std::string& text);

class Arguments {
public:
    explicit Arguments(const std::string& line);

    bool empty() const { return next == words.size(); }
    bool nextIsNumber() const;
    // Takes the next word only if it is this one.
    bool take(std::string_view expected);

    std::string word();
    // All that is left, as one text.
    std::string rest();
    int count();
    int count(int whenAbsent) { return empty() ? whenAbsent : count(); }
    float number();
    Vec2 point();
    // A bare word that isn't JSON counts as a text.
    nlohmann::ordered_json json();
    // Fails when anything is left.
    void finish() const;

private:
    const std::string& raw();

    std::vector<std::string> words;
    std::size_t next = 0;
};
