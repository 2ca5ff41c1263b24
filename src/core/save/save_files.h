// The four slot files and the settings file in the player's data folder. A write leaves the old file or the new one,
// never a part of either. A slot file that the game doesn't take for a game in progress, because it can't be read or
// because its record counts as free, is set aside rather than written over.
#pragma once

#include "core/save/miscinfo.h"
#include "core/save/settings_save.h"

#include <optional>
#include <system_error>

inline constexpr int saveSlotCount = 4;

class SaveFiles {
public:
    explicit SaveFiles(std::string dataFolder, std::string lineBreak = "\n")
        : folder(std::move(dataFolder)), lineBreak(std::move(lineBreak)) {}

    std::string slotPath(int slot) const;
    std::optional<miscinfo> readSlot(int slot);
    [[nodiscard]] std::error_code writeSlot(int slot, const miscinfo& record);
    [[nodiscard]] std::error_code deleteSlot(int slot) const;

    std::string settingsPath() const;
    // The defaults when there is no usable file.
    SettingsSave readSettings() const;
    [[nodiscard]] std::error_code writeSettings(const SettingsSave& settings) const;

private:
    enum class Slot { Unseen, InUse, Free };

    std::error_code setAsideUnlessInUse(int slot);

    std::string folder;
    std::string lineBreak;
    std::array<Slot, saveSlotCount> slots{};
};
