/*
 * Turns the device name, the platform and two settings into a controller mode with two flags, and
 * turns a button plus a mode into a sprite name. The choice starts from the platform, then passes
 * through the name matches, the swap setting, the Android rule and last the forced style. Nothing
 * is kept between calls.
 */
#include "interface/input/device_choice.h"

#include "core/save/settings_save.h"
#include "engine/platform/platform.h"

#include <algorithm>

namespace {

// A row for each IconButton, a column for each controllermode.
constexpr std::string_view iconSprites[][5] = {
    {"whiteinvis", "whiteinvis", "whiteinvis", "whiteinvis", "whiteinvis"},
    {"control_pcv", "whiteinvis", "switch_x", "ps_triangle", "xbox_y"},
    {"control_pcc", "whiteinvis", "switch_y", "ps_square", "xbox_x"},
    {"control_pcz", "whiteinvis", "switch_a", "ps_x", "xbox_a"},
    {"control_pcx", "whiteinvis", "switch_b", "ps_circle", "xbox_b"},
    {"control_cesc", "whiteinvis", "switch_plus", "ps_start", "xbox_start"},
    {"control_pcleft", "whiteinvis", "leftbutton", "leftbutton", "leftbutton"},
    {"control_pcright", "whiteinvis", "rightbutton", "rightbutton", "rightbutton"},
};

// The match minds case and accepts part of a name.
bool holdsAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](auto word) { return name.find(word) != name.npos; });
}

void usePad(DeviceChoice& choice, controllermode mode) {
    choice.controllerenabled = true;
    choice.CMode = mode;
}

// Keyboard changes only the icons and leaves controllerenabled as it was, while the three pad
// styles also turn it on through usePad.
void applyForcedStyle(DeviceChoice& choice, buttonstyle style) {
    switch (style) {
    case buttonstyle::Keyboard: choice.CMode = controllermode::pc; break;
    case buttonstyle::Xbox: usePad(choice, controllermode::xbox); break;
    case buttonstyle::PlayStation: usePad(choice, controllermode::playstation); break;
    case buttonstyle::Switch: usePad(choice, controllermode::nswitch); break;
    case buttonstyle::Auto: break;
    }
}

} // namespace

// Each rule overrides those before it.
DeviceChoice chooseForDevice(std::string_view deviceName, const Platform& platform, const SettingsSave& settings) {
    DeviceChoice choice{.CMode = platform.isPhone() ? controllermode::mobile : controllermode::pc};
    // "Wireless" is a broad word: "Xbox Wireless Controller" becomes playstation here and is put
    // right by the Xbox match below, so that match has to stay later.
    if (holdsAny(deviceName, {"PlayStation", "DualShock", "DualSense", "Wireless"}))
        usePad(choice, controllermode::playstation);
    if (holdsAny(deviceName, {"Switch", "Nintendo"})) {
        usePad(choice, controllermode::nswitch);
        choice.switchcontrollermode = true;
    }
    if (holdsAny(deviceName, {"Xbox", "XInput", "XBox"})) usePad(choice, controllermode::xbox);
    if (settings.SwapConfirmCancel) {
        choice.switchcontrollermode = true;
        choice.CMode = controllermode::nswitch;
    }
    if (platform.isAndroid()) {
        choice.controllerenabled = false;
        choice.CMode = controllermode::mobile;
    }
    // Taken before the forced style, which may turn the flag on. A phone without a pad and with
    // Xbox forced ends with xbox icons and controllerenabled false.
    const bool holdsPad = choice.controllerenabled;
    applyForcedStyle(choice, settings.ForceButtonStyle);
    // Icons alone must not take the touch controls away: without them there would be no way back to the setting.
    if (platform.isPhone()) choice.controllerenabled = holdsPad;
    return choice;
}

// The enum values are the indices, so both enums must keep the order of the table: Confirm with
// nswitch is row 3, column 2, "switch_a".
std::string_view iconSprite(IconButton button, controllermode mode) {
    return iconSprites[static_cast<int>(button)]
                      [std::min(static_cast<int>(mode), static_cast<int>(controllermode::xbox))];
}
