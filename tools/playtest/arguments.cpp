/*
 * Splits a command line into words up front, then hands them out one by one through a position
 * that only moves forward. Words are stored with their quotes, which the JSON reader needs; word()
 * strips them for the other readers.
 */
#include "playtest/arguments.h"

#include "engine/platform/parsing.h"
#include "playtest/failure.h"
#include "playtest/json.h"

#include <cmath>

namespace {

constexpr int largestScreenSide = 8192;

bool isBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r';
}

std::size_t endOfWord(const std::string& line, std::size_t at) {
    // Only a word that starts with a bracket counts depth, so the blank in {"a": 1} doesn't end
    // it, while the one in a[1 2] does.
    const bool nests = line[at] == '[' || line[at] == '{';
    bool quoted = false;
    for (int depth = 0; at < line.size(); ++at) {
        const char letter = line[at];
        // Skips the character after a backslash, so an escaped quote doesn't close the text.
        if (quoted && letter == '\\') ++at;
        if (letter == '"') quoted = !quoted;
        if (quoted) continue;
        if (nests) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        // Outside quotes a "#" ends the word even within brackets.
        if (letter == '#' || (isBlank(letter) && depth <= 0)) break;
    }
    // A backslash at the very end of an open quote moves the position past the line.
    return std::min(at, line.size());
}

} // namespace

std::optional<PixelSize> parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    // A side that can't be read becomes 0, which the range check below turns down, so "1280x"
    // gives no size.
    const PixelSize size{parseNumber<int>(text.substr(0, cross)).value_or(0),
                         parseNumber<int>(text.substr(cross + 1)).value_or(0)};
    const auto sound = [](int side) { return side > 0 && side <= largestScreenSide; };
    return sound(size.width) && sound(size.height) ? std::optional(size) : std::nullopt;
}

Arguments::Arguments(const std::string& line) {
    for (std::size_t at = 0; at < line.size() && line[at] != '#';) {
        const std::size_t end = isBlank(line[at]) ? at + 1 : endOfWord(line, at);
        if (!isBlank(line[at])) words.push_back(line.substr(at, end - at));
        at = end;
    }
}

bool Arguments::nextIsNumber() const {
    return !empty() && parseNumber<float>(words[next]);
}

bool Arguments::take(std::string_view expected) {
    const bool matches = !empty() && words[next] == expected;
    next += matches;
    return matches;
}

const std::string& Arguments::raw() {
    if (empty()) throw Failure("an argument is missing");
    // The reference stays valid while the words are unchanged, and nothing alters them after
    // construction.
    return words[next++];
}

std::string Arguments::word() {
    std::string text = raw();
    std::erase(text, '"');
    return text;
}

std::string Arguments::rest() {
    // Needs at least one word. Blanks between unquoted words shrink to a single one.
    std::string text = word();
    while (!empty()) text += ' ' + word();
    return text;
}

int Arguments::count() {
    const std::string text = word();
    // With -1 for unreadable text, one check catches both that and negative numbers.
    const int value = parseNumber<int>(text).value_or(-1);
    if (value < 0) throw Failure("not a count: " + text);
    return value;
}

float Arguments::number() {
    const std::string text = word();
    const std::optional<float> value = parseNumber<float>(text);
    if (!value) throw Failure("not a number: " + text);
    return *value;
}

Vec2 Arguments::point() {
    // Braces evaluate from left to right, so x is taken before y; as arguments in parentheses the
    // order would be open.
    return {number(), number()};
}

Json Arguments::json() {
    const std::string& text = raw();
    // Quotes decide the type: 5 becomes a number and "5" a text.
    return Json::accept(text) ? Json::parse(text) : Json(text);
}

void Arguments::finish() const {
    if (!empty()) throw Failure("unexpected argument: " + words[next]);
}
