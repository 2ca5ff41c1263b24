/*
 * Runs chooseForDevice over a table of device names, platforms and settings, and compares the
 * button style and two flags it returns. Rows build on each other: plain platforms first, then
 * pads, then settings that override both.
 */
#include "core/save/settings_save.h"
#include "engine/platform/platform.h"
#include "interface/input/device_choice.h"

#include <gtest/gtest.h>

namespace {

using enum controllermode;

TEST(DeviceChoice, LaterRulesOverrideEarlierOnes) {
    struct Case {
        const char* device;
        PlatformKind platform;
        SettingsSave settings;
        // The last flag comes with a Nintendo pad or with SwapConfirmCancel, which also brings the
        // nswitch style. Forcing the Switch style changes the style but leaves that flag off.
        DeviceChoice expected;
    };
    const Case cases[] = {
        {"None", PlatformKind::Linux, {}, {pc, false, false}},
        {"None", PlatformKind::IPhone, {}, {mobile, false, false}},
        {"DualSense", PlatformKind::IPhone, {}, {playstation, true, false}},
        {"Xbox Wireless Controller", PlatformKind::Windows, {}, {xbox, true, false}},
        {"Nintendo pad", PlatformKind::Linux, {}, {nswitch, true, true}},
        {"Xbox", PlatformKind::Linux, {.SwapConfirmCancel = true}, {nswitch, true, true}},
        {"Xbox", PlatformKind::Android, {}, {mobile, false, false}},
        {"PlayStation", PlatformKind::Linux, {.ForceButtonStyle = buttonstyle::Keyboard}, {pc, true, false}},
        {"None", PlatformKind::Linux, {.ForceButtonStyle = buttonstyle::Switch}, {nswitch, true, false}},
        {"None", PlatformKind::Android, {.ForceButtonStyle = buttonstyle::Xbox}, {xbox, false, false}},
    };
    // Several rows share a device name, so tell a failing one by the printed values too.
    for (const auto& [device, platform, settings, expected] : cases)
        EXPECT_EQ(chooseForDevice(device, {.kind = platform}, settings), expected) << device;
}

} // namespace
