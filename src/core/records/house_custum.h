// The furnishing of one room of the courier's house. The enumerations are saved as numbers: only ever add to their
// ends.
#pragma once

#include "core/util/named_enum.h"

#include <string>
#include <vector>

NAMED_ENUM(HouseCustumId, None, House1Floor1, House1Floor2, hallway, bathroom, kitchen, recroom, outside)

// The kinds of furniture slot, each of which belongs to one room.
NAMED_ENUM(HouseItemType, none, h1f1walls, righttv, leftsofa, coffeetable, backwindow, floorlamp, doormat,
           floorruglarge, picture, h1f2walls, computerdesk, computerchair, cornershelf, bed, dresser, rightwindow,
           smalltable, smalltableobject, coffeetableitems, hallwaywalls, hallwayrug, hallwaypicture, hallwaytable,
           hallwaytableitems, bathroomwalls, bathroomtoilet, bathroomsink, bathroomrug, kitchenwalls, kitchentable,
           kitchencounters, kitchenfridge, kitchenoven, kitchendishwasher, kitchencounteritems, kitchentableitems,
           recroomwalls, recroomgametable, recroomposter, recroomleft, recroomseating, recroomwindow, recroomright)

struct HouseCustum {
    HouseCustumId id = HouseCustumId::House1Floor1;
    // The room's slots, and beside each the id of the piece in it, or nothing.
    std::vector<HouseItemType> ObjectID;
    std::vector<std::string> ObjectCurrent;

    // Appends one empty piece for every slot.
    void BuildList() { ObjectCurrent.resize(ObjectCurrent.size() + ObjectID.size()); }
};
