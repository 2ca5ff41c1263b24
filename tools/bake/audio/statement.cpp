/*
 * Splits source text into statements and groups them into blocks, a heading with its indented
 * lines. A statement sorts its tokens into words, options and notes. Readers take the options they
 * know, which removes them, and then call finish(), which refuses what remains. Each statement
 * carries its file and line, so an error found much later still names the right place.
 */
#include "bake/audio/statement.h"

#include "bake/content_error.h"
#include "bake/source_files.h"
#include "engine/platform/files.h"
#include "engine/platform/parsing.h"

#include <sstream>

namespace bake::audio {

Statement::Statement(std::string sourceFile, int sourceLine, std::string_view text)
    : file(std::move(sourceFile)), line(sourceLine) {
    std::istringstream tokens{std::string(text)};
    bool inNotes = false;
    // Only a `#` at the start of a token begins a comment, so `c#5` stays whole.
    for (std::string token; tokens >> token && !token.starts_with('#');) {
        if (inNotes) {
            notes.push_back(token);
            continue;
        }
        // The first token ending in a colon switches to notes, and it may itself be a word or an
        // option. From then on tokens are kept as they are, so the colon in `c5:2` means nothing
        // here.
        inNotes = token.ends_with(':');
        if (inNotes) token.pop_back();
        std::string_view name = token;
        const std::string_view value = cutAfter(name, '=');
        // A lone colon leaves an empty token, which is not a word.
        if (value.empty() && !token.empty()) words.push_back(token);
        if (!value.empty() && !options.emplace(name, value).second)
            fail("\"" + std::string(name) + "\" is given twice");
    }
}

const std::string& Statement::word(std::size_t index) const {
    if (index >= words.size()) fail("a name or number is missing");
    return words[index];
}

std::string Statement::take(const std::string& option, const std::string& otherwise) {
    const auto entry = options.extract(option);
    return entry ? entry.mapped() : otherwise;
}

// An option that is present must be a number. The fallback is returned unchecked.
float Statement::take(const std::string& option, float otherwise) {
    const auto entry = options.extract(option);
    return entry ? number(entry.mapped()) : otherwise;
}

// The fallback is held to the same rule, so it must be above 0 too.
float Statement::takePositive(const std::string& option, float otherwise) {
    const float value = take(option, otherwise);
    if (value <= 0) fail("\"" + option + "\" must be above 0");
    return value;
}

float Statement::takeLevel() {
    constexpr float mostDecibels = 100;
    const float level = take("level", 0);
    if (std::abs(level) > mostDecibels) fail("\"level\" goes from -100 to 100");
    return level;
}

// Call this last. An option not yet taken is reported as unknown, even if a later step would have
// read it.
void Statement::finish(std::size_t wordCount) const {
    if (words.size() > wordCount) fail("\"" + words[wordCount] + "\" is one word too many; notes follow a colon");
    if (!options.empty()) fail("no such option \"" + options.begin()->first + "\"");
}

float Statement::number(std::string_view text) const {
    constexpr float largest = 100'000;
    const std::optional<float> value = parseNumber<float>(text);
    if (!value) fail("\"" + std::string(text) + "\" is not a number");
    if (std::abs(*value) > largest) fail(std::string(text) + " is too large");
    return *value;
}

void Statement::fail(const std::string& message) const {
    throw ContentError(file, line, message);
}

std::vector<Block> parseBlocks(const std::string& file, std::string_view text) {
    std::vector<Block> blocks;
    int number = 0;
    for (const std::string& line : linesOf(text)) {
        // The number goes up for each line, blank ones and comments included, so that errors point
        // to the line seen in an editor.
        Statement statement(file, ++number, line);
        if (statement.words.empty() && statement.notes.empty()) continue;
        // Only a space counts as indentation. A line starting with a tab opens a new block.
        if (!line.starts_with(' '))
            blocks.push_back({std::move(statement), {}});
        else if (blocks.empty())
            statement.fail("an indented line needs a heading above it");
        else
            blocks.back().body.push_back(std::move(statement));
    }
    return blocks;
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    return parseBlocks(sourceName(file), readAsset(file.string()));
}

// Splits at the first separator: `a=b=c` leaves `a` and returns `b=c`. An empty result means that
// there is no separator or nothing after it, though in the second case the text is still
// shortened. Both views share the caller's characters.
std::string_view cutAfter(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

} // namespace bake::audio
