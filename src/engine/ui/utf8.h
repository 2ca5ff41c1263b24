// Text is UTF-8 and is counted in characters, not bytes.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

inline bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// A stray continuing byte at the start is a character of its own.
inline std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && continuesCharacter(text[length])) ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

// As many as splitCharacters gives, without a copy: a file's line may be as long as the file.
inline int characterCount(std::string_view text) {
    const auto starts = std::ranges::count_if(text, [](char byte) { return !continuesCharacter(byte); });
    return static_cast<int>(starts) + (!text.empty() && continuesCharacter(text.front()) ? 1 : 0);
}

// The first `count` characters, counted as characterCount does.
inline std::string_view firstCharacters(std::string_view text, int count) {
    for (std::size_t end = 0; end < text.size(); ++end)
        if ((end == 0 || !continuesCharacter(text[end])) && count-- == 0) return text.substr(0, end);
    return text;
}

inline void keepFirstCharacters(std::string& text, int count) {
    text.resize(firstCharacters(text, count).size());
}

inline void dropLastCharacter(std::string& text) {
    if (!text.empty()) text.resize(text.size() - splitCharacters(text).back().size());
}
