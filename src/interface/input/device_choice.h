// Which button icons to show and which action set to use, worked out from the device in use and the player's settings.
#pragma once

#include "core/util/named_enum.h"

#include <string_view>

struct Platform;
struct SettingsSave;

enum class controllermode { pc, mobile, nswitch, playstation, xbox };

NAMED_ENUM(IconButton, None, Top, Left, Confirm, Cancel, Start, LeftShoulder, RightShoulder)

struct DeviceChoice {
    controllermode CMode = controllermode::pc;
    bool controllerenabled = false;
    bool switchcontrollermode = false;

    friend bool operator==(const DeviceChoice&, const DeviceChoice&) = default;
};

DeviceChoice chooseForDevice(std::string_view deviceName, const Platform& platform, const SettingsSave& settings);
std::string_view iconSprite(IconButton button, controllermode mode);
