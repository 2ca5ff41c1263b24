// The player's settings, one record for all slots.
#pragma once

#include "core/util/named_enum.h"

// Whose button icons to show, whatever is plugged in.
NAMED_ENUM(buttonstyle, Auto, Keyboard, Xbox, PlayStation, Switch)

struct SettingsSave {
    int TargetFrameRate = 60; // kept in the file, but the game always runs at sixty
    bool DoRumble = true;
    bool SwapConfirmCancel = false;
    float SoundVolume = 0.5F;
    float MusicVolume = 0.15F;
    bool FullScreen = false;
    bool TipDisplay = true;
    bool gpsenabled = true;
    buttonstyle ForceButtonStyle = buttonstyle::Auto;
};
