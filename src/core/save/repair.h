// A file can hold any value at all. These change the least that makes a record playable, and leave a record that the
// game wrote exactly as it is.
#pragma once

#include "core/save/miscinfo.h"
#include "core/save/settings_save.h"
#include "core/save/town_ids.h"

class Random;

void repairSave(miscinfo& record, const TownIds& town, Random& random);
void repairSettings(SettingsSave& settings);
