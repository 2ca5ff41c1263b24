/*
 * Edits UTF-8 text without splitting its characters. The repair and the byte checks are done here,
 * while cutting into characters, counting them and splitting at blanks come from the engine's
 * helpers. Each function returns new text and leaves the caller's own untouched.
 */
#include "core/util/text_tools.h"

#include "engine/platform/parsing.h"
#include "engine/ui/utf8.h"

#include <algorithm>
#include <cctype>

namespace {

bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

// The bytes of the character that opens the text, or 0 when they make none.
std::size_t properLength(std::string_view text) {
    // The text must not be empty.
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) return 1;
    const std::size_t length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : 2;
    // This also guards the read of text[1] below, since length is at least 2 here.
    if (first < 0xc2 || first > 0xf4 || text.size() < length) return 0;
    if (!std::ranges::all_of(text.substr(1, length - 1), continuesCharacter)) return 0;

    const auto second = static_cast<unsigned char>(text[1]);
    // A character must use its shortest encoding: 0xe0 0x80 0x80 would spell zero in three bytes,
    // so it is refused.
    const bool overlong = (first == 0xe0 && second < 0xa0) || (first == 0xf0 && second < 0x90);
    const bool surrogate = first == 0xed && second >= 0xa0;
    const bool pastTheEnd = first == 0xf4 && second >= 0x90;
    return overlong || surrogate || pastTheEnd ? 0 : length;
}

} // namespace

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view replacement) {
    if (placeholder.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends and doesn't
    // replace its own output.
    for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += replacement.size())
        text.replace(at, placeholder.size(), replacement);
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string mendUtf8(std::string_view text) {
    std::string mended;
    while (!text.empty()) {
        const std::size_t length = properLength(text);
        mended += length > 0 ? text.substr(0, length) : "?";
        // After a bad byte only that byte is skipped, so a proper character right behind it
        // survives.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return mended;
}

std::vector<std::string> WordWrap(std::string_view text, int maxchar) {
    std::vector<std::string> lines;
    for (const std::string_view word : split(text, " ")) {
        if (word.empty()) continue;
        // The strict comparison leaves room for the blank: 4 and 5 characters fit a limit of 10,
        // as 4 + 1 + 5.
        if (!lines.empty() && characterCount(lines.back()) + characterCount(word) < maxchar)
            lines.back().append(" ").append(word);
        else
            lines.emplace_back(word);
    }
    return lines;
}

std::string TrimLast(std::string text) {
    dropLastCharacter(text);
    return text;
}

std::string TrimFirst(std::string_view text) {
    return std::string(text.empty() ? text : text.substr(splitCharacters(text).front().size()));
}

std::string Uppercase(std::string text) {
    // Works on the first byte alone, and the cast keeps toupper's argument in its permitted range.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string ReverseString(std::string_view text) {
    std::string reversed;
    // Whole characters are put in front, so the bytes within each one keep their order.
    for (const std::string_view character : splitCharacters(text)) reversed.insert(0, character);
    return reversed;
}
