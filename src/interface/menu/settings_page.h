// The settings page, opened from the title or from the in-game menu. It works on a copy of the settings, which only
// accepting stores; the music level alone is heard at once.
#pragma once

#include "core/feature.h"
#include "core/save/settings_save.h"
#include "engine/platform/window.h"
#include "engine/scene/signal.h"

#include <map>
#include <vector>

class SettingsPage : public Feature {
public:
    static constexpr std::string_view group = "SettingsOptions";

    struct Step {
        int direction = 0; // -1, 0 or 1
        bool fine = false;
    };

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

    void addRow(const std::string& option, std::string handler, std::function<void(Step)> changer);
    void change(const std::string& row, Step step);
    void SettingsResChange(Step step);
    void ButtonStyleChange(Step step);
    void MusicVolumeChange(Step step);
    void SoundVolumeChange(Step step);

    std::map<std::string, std::function<void(Step)>> changers; // by the row's option
    SettingsSave pending;
    std::vector<DisplayMode> SettingsResAvailable;
    int resselected = 0;
    int resolutionAtOpening = 0;
    int settinsxdelay = 0;
    std::vector<Handle<Object>> SettingsButtonsMobileOff;
};

inline SettingsPage& settingsPage() {
    return feature<SettingsPage>();
}
