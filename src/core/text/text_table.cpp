/*
 * Reads the text table into a list and looks texts up by key. `read` appends each parsed entry to
 * GeneralText and notes its position in `places`, and the lookups go through `find`, which joins
 * the two again. Entries are never removed, so a noted position stays good. What differs between
 * the lookups is what they do to the main text and how they report a missing key.
 */
#include "core/text/text_table.h"

#include "core/util/debug_log.h"
#include "core/util/text_tools.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/parsing.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view lineEnd = "\r\n";

// A missing field becomes empty, but one of the wrong type, null included, throws like broken JSON
// does and ends in the AssetError below.
textholder parseEntry(std::string_view line) {
    try {
        const auto entry = nlohmann::json::parse(line);
        return {.iname = entry.value("iname", ""),
                .charport = entry.value("charport", ""),
                .charportalt = entry.value("charportalt", ""),
                .displayimage = entry.value("displayimage", ""),
                .maintext = entry.value("maintext", ""),
                .alttext = entry.value("alttext", ""),
                .tags = entry.value("tags", std::vector<std::string>{}),
                .notes = entry.value("notes", ""),
                .keylink = entry.value("keylink", "")};
    } catch (const nlohmann::json::exception&) {
        throw AssetError("The text table is damaged at: " + std::string(line));
    }
}

// The number in the log line tells which kind of lookup it was.
std::string reportMissing(int lookup, std::string_view keyname) {
    // Lookup 2 is the plain one, 3 adds spaces, 4 puts in a number and 5 a text.
    DebugLog("could not find " + std::to_string(lookup) + ": " + std::string(keyname), LogLevel::Important);
    return "String error: " + std::string(keyname);
}

} // namespace

std::string textholder::TagsToString() const {
    std::string joined;
    // Compares addresses, not texts, so a later tag equal to the first still gets its space: a, b,
    // a gives "a b a".
    for (const std::string& tag : tags) joined += (&tag == &tags.front() ? "" : " ") + tag;
    return joined;
}

// A second call adds to the table, and keys that are already there win.
void TextTable::read(std::string_view resource) {
    const std::vector<std::string_view> lines = split(resource, lineEnd);
    for (std::size_t line = 1; line < lines.size() && !lines[line].empty(); ++line) {
        textholder entry = parseEntry(lines[line]);
        // The size before the push is the position the entry is about to get. `emplace` changes
        // nothing for a known key: with a, b, a the places are 0 and 1, and the third entry is
        // only logged.
        if (places.emplace(entry.iname, GeneralText.size()).second)
            GeneralText.push_back(std::move(entry));
        else
            DebugLog("Repeat text: " + entry.iname, LogLevel::Always);
    }
}

std::string TextTable::FindText(std::string_view keyname, bool checkerror) const {
    if (const textholder* entry = find(keyname)) return entry->maintext;
    const std::string error = reportMissing(2, keyname);
    // The miss has been logged by now, whatever `checkerror` says.
    return checkerror ? error : "";
}

std::string TextTable::FindText(std::string_view keyname, const char* toreplace, std::string_view replaceval) const {
    const textholder* entry = find(keyname);
    return entry ? replaceAll(entry->maintext, toreplace, replaceval) : reportMissing(5, keyname);
}

std::string TextTable::FindText(std::string_view keyname, const char* toreplace, int replaceval) const {
    const textholder* entry = find(keyname);
    return entry ? replaceAll(entry->maintext, toreplace, std::to_string(replaceval)) : reportMissing(4, keyname);
}

// The spaces go around a found text only; the error text comes back without them.
std::string TextTable::FindText(std::string_view keyname, bool spacebefore, bool spaceafter) const {
    const textholder* entry = find(keyname);
    return entry ? (spacebefore ? " " : "") + entry->maintext + (spaceafter ? " " : "") : reportMissing(3, keyname);
}

// The pointer leads into GeneralText, so a later `read` that makes the list grow can leave it
// dangling.
const textholder* TextTable::FindTextObject(std::string_view keyname) const {
    const textholder* entry = find(keyname);
    if (!entry) DebugLog("could not find object: " + std::string(keyname), LogLevel::Always);
    return entry;
}

const textholder* TextTable::find(std::string_view keyname) const {
    const auto found = places.find(std::string(keyname));
    return found == places.end() ? nullptr : &GeneralText[found->second];
}

std::vector<std::string> readNameList(std::string_view resource) {
    const std::vector<std::string_view> lines = split(resource, lineEnd);
    std::vector<std::string> names;
    // An empty first line is skipped, a later one ends the list: "", a, b, "", c gives a and b.
    for (std::size_t line = lines[0].empty() ? 1 : 0; line < lines.size() && !lines[line].empty(); ++line)
        names.emplace_back(lines[line]);
    return names;
}
