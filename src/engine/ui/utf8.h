// Text is UTF-8 and is counted in characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80) ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

inline int characterCount(std::string_view text) {
    return static_cast<int>(splitCharacters(text).size());
}

inline void dropLastCharacter(std::string& text) {
    if (!text.empty()) text.resize(text.size() - splitCharacters(text).back().size());
}
