// What is saved of the home neighbourhood: what stands on each plot, and who lives there.
#pragma once

#include "core/util/named_enum.h"

#include <string>

// The ids of the objects in a plot's four slots; an empty slot has none.
struct NHObjectSave {
    std::string zoneid;
    std::string mainobjectid;
    std::string natureobject;
    std::string fenceobjectid;
    std::string mailboxid;
    // The plot stands for a room of the courier's house.
    bool HouseObject = false;
};

// Saved as numbers: only ever add to the end.
NAMED_ENUM(NHCharPersonality, nippa, gulmo, darvy, kopel, zabel, wixel, morva, passive, angry, supportive, hopeless,
           optimistic, curious, yoss)

// A resident.
struct NHChar {
    std::string homearea; // the plot's id
    NHCharPersonality person = NHCharPersonality::supportive;
    int rlevel = 0;
    int rexp = 0;
    bool spoketoday = false;
    std::string displayname;
    std::string spriteid;
    bool HouseExists = true;
};
