// Keeps the button icons, the action set and the mouse cursor in step with what the player holds. The device is looked
// at once a second, and whenever a refresh is forced.
#pragma once

#include "core/feature.h"
#include "engine/scene/signal.h"
#include "interface/input/device_choice.h"

#include <array>

class Image;

class Devices : public Feature {
public:
    controllermode CMode = controllermode::pc;
    std::string lastfoundevice;

    // Without force, nothing happens while the device is the one found last.
    void RefreshIcon(bool force);
    // Raised at every refresh with the sprite that this button now has.
    Signal<std::string_view>& iconChanged(IconButton button) { return changes[static_cast<int>(button)]; }

    std::string_view icon(IconButton button) const { return iconSprite(button, CMode); }
    std::string_view TopButton() const { return icon(IconButton::Top); }
    std::string_view LeftButton() const { return icon(IconButton::Left); }
    std::string_view ConfirmButton() const { return icon(IconButton::Confirm); }
    std::string_view CancelButton() const { return icon(IconButton::Cancel); }
    std::string_view StartButton() const { return icon(IconButton::Start); }
    std::string_view LeftShoulder() const { return icon(IconButton::LeftShoulder); }
    std::string_view RightShoulder() const { return icon(IconButton::RightShoulder); }

    // A phone without a pad: the player has only the screen.
    bool touchOnly() const;
    void logDevice() const;

    // Hides the cursor while a pad is in use and the mouse lies still. Start-up starts it once.
    Routine HideCursorCor();

private:
    void configure(Fields& fields) override;
    void refreshFixedIcons() const;
    void refreshSettingsArrows() const;

    std::array<Signal<std::string_view>, static_cast<int>(IconButton::RightShoulder) + 1> changes;
    Handle<Image> SettingsPointer1;
    Handle<Image> SettingsPointer2;
};

inline Devices& devices() {
    return feature<Devices>();
}

// Makes the image on its object show the icon of the button `MyIcon`.
class AutoIcon : public Component {
private:
    void configure(Fields& fields) override;
    void create() override;
    void UpdateIcon(std::string_view sprite);

    IconButton MyIcon = IconButton::None;
    Handle<Image> mysprite;
};
