// How much of a slot or settings file the game takes in. A record the game writes stays far inside every limit: a long
// career is a few hundred kilobytes, nearly all of it the pay of each delivery. A file past a limit on its size, its
// nesting or the length of a list is unreadable, like a damaged one. A text longer than its use needs is cut.
#pragma once

#include "core/save/miscinfo.h"

#include <cstddef>
#include <string_view>

// A slot holding the most deliveries allowed below fits with room to spare.
inline constexpr std::size_t largestSaveFile = std::size_t{8} << 20;
// The settings are a few hundred bytes.
inline constexpr std::size_t largestSettingsFile = std::size_t{64} << 10;

// Records hold lists of records that hold lists: a file never goes more than four deep.
inline constexpr int deepestNesting = 16;

struct ReadLimits {
    std::size_t mostElements = 0; // of a list
    int longestText = 0;          // in characters, of a text or of each text in a list
};

// The longest id or text key that the content has is 26 characters.
inline constexpr int longestId = 64;
// Most lists hold ids out of the content, each at most once: areas, people, rewards, plots, furniture...
inline constexpr std::size_t mostIds = 1'000;
// A delivery a minute for four thousand hours of play, each written in at most twenty characters.
inline constexpr std::size_t mostDeliveries = 250'000;
// Values that the game stores under names of its own, each key once.
inline constexpr std::size_t mostStoredValues = 100'000;

// By the member's name, in whichever record it stands.
constexpr ReadLimits readLimitsOf(std::string_view member) {
    ReadLimits limits{.mostElements = mostIds, .longestText = longestId};
    if (member == "AllDeliveryScore") limits.mostElements = mostDeliveries;
    if (member == "MiscSaveDoubles" || member == "MiscSaveInts" || member == "MiscSaveString")
        limits.mostElements = mostStoredValues;
    // A car or two bought every few days of a long career.
    if (member == "CurrentCars") limits.mostElements = 10'000;
    // The rooms of the house, and the furniture slots of a room.
    if (member == "HouseObjects" || member == "ObjectID" || member == "ObjectCurrent") limits.mostElements = 100;
    if (member == "NHName") limits.longestText = miscinfo::longestNHName;
    // Short dates, such as "30/12/2026".
    if (member == "DateStart" || member == "LastSave") limits.longestText = 32;
    // The values of the text store.
    if (member == "savevalue") limits.longestText = 256;
    return limits;
}
