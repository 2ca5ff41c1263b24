// Everything the player reads, by text key. A missing key never stops the game: it is logged, and "String error: " and
// the key are shown in its place.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct textholder {
    std::string iname;    // the key
    std::string charport; // the speaker
    std::string charportalt;
    std::string displayimage;
    std::string maintext;
    std::string alttext;
    std::vector<std::string> tags; // the first says whose chat line it is
    std::string notes;
    std::string keylink; // the next page of the text box

    std::string TagsToString() const;
};

class TextTable {
public:
    // A header line, then one JSON object to a line up to the first empty one. Throws AssetError at any other line.
    void read(std::string_view resource);

    // In the order in which they were read.
    const std::vector<textholder>& entries() const { return GeneralText; }
    bool has(std::string_view keyname) const { return find(keyname) != nullptr; }

    // Without `checkerror` a missing key gives an empty text.
    std::string FindText(std::string_view keyname, bool checkerror = true) const;
    std::string FindText(std::string_view keyname, const char* toreplace, std::string_view replaceval) const;
    std::string FindText(std::string_view keyname, const char* toreplace, int replaceval) const;
    std::string FindText(std::string_view keyname, bool spacebefore, bool spaceafter) const;
    // Null for a missing key.
    const textholder* FindTextObject(std::string_view keyname) const;

    // A text literal would otherwise be taken for `true`.
    std::string FindText(std::string_view keyname, const char* toreplace, const char* replaceval) const {
        return FindText(keyname, toreplace, std::string_view(replaceval));
    }

private:
    const textholder* find(std::string_view keyname) const;

    std::vector<textholder> GeneralText;
    std::unordered_map<std::string, std::size_t> places;
};

// One name to a line, up to the first empty line after the first.
std::vector<std::string> readNameList(std::string_view resource);
