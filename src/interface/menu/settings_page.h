// The settings page, opened from the title or from the in-game menu. It works on a copy of the settings, which only
// accepting stores; the music level alone is heard at once.
#pragma once

#include "core/feature.h"
#include "core/save/settings_save.h"
#include "engine/math/vec2.h"
#include "engine/scene/signal.h"

#include <vector>

class SettingsPage : public Feature {
public:
    static constexpr std::string_view group = "SettingsOptions";

    bool SettingsOpen = false;
    // Also after accepting, when the screen may have a new size.
    Signal<> closed;

    void OpenSettingsOne();
    void AcceptSettings();
    void CloseSetings();

    // Left is -1 and Right 1. A press steps most rows; holding slides the two levels.
    void stepSelectedRow(int direction);
    void slideSelectedRow(int direction);

private:
    void configure(Fields& fields) override;
    void create() override;
    void listResolutions();
    void enableRows() const;
    void showValues() const;
    void applyScreenMode() const;

    void change(std::string_view row, int direction, bool fine);
    void MusicVolumeChange(float step);
    void SoundVolumeChange(float step);

    SettingsSave pending;
    std::vector<PixelSize> SettingsResAvailable;
    int resselected = 0;
    int resolutionAtOpening = 0;
    int settinsxdelay = 0;
    std::vector<Handle<Object>> SettingsButtonsMobileOff;
};

inline SettingsPage& settingsPage() {
    return feature<SettingsPage>();
}
