// What the courier can find and carry. The enumerations are saved as numbers: only ever add to their ends.
#pragma once

#include "core/util/named_enum.h"

NAMED_ENUM(itemtype, undefined, accelupgrade, speedupgrade, fuelupgrade, responseupgrade, maintupgrade, styleupgrade,
           boostupgrade, timerupgrade, freshupgrade, bagupgrade, gpsupdate, droppedmoney, preptimeupgrade,
           hiddentipupgrade, hiddencartitle)

NAMED_ENUM(pillactive, none, happy, brain, lucky, speed)

// One stack of the inventory.
struct GameItem {
    itemtype MyType = itemtype::undefined;
    int Count = 0;
};
