// Save and settings records as one line of JSON, and back.
//
// Written members keep their order, and real numbers take the shortest form that reads back the same. Reading is
// forgiving: names match in any letter case, unknown members are skipped, missing ones keep their defaults, null
// stands for an empty text, list or record, and texts are cut to what their use needs. Anything else that doesn't fit
// a save gives no record at all, and a line past the limits of read_limits.h neither. A setting that doesn't fit keeps
// its default alone. Neither throws.
#pragma once

#include "core/save/miscinfo.h"
#include "core/save/settings_save.h"

#include <optional>

std::string toJson(const miscinfo& record);
std::string toJson(const SettingsSave& record);

std::optional<miscinfo> parseSave(std::string_view line);
std::optional<SettingsSave> parseSettings(std::string_view line);
