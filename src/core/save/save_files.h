// The four slot files and the settings file in the player's data folder. A write leaves the old file or the new one,
// never a part of either. A slot file that the game doesn't take for a game in progress, because it can't be read or
// because its record counts as free, is set aside rather than written over or deleted; so is one that something else,
// such as another copy of the game, changed after this one last read or wrote it.
#pragma once

#include "core/save/miscinfo.h"
#include "core/save/settings_save.h"
#include "engine/platform/files.h"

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
    [[nodiscard]] std::error_code deleteSlot(int slot);

    std::string settingsPath() const;
    // The defaults when there is no usable file.
    SettingsSave readSettings() const;
    [[nodiscard]] std::error_code writeSettings(const SettingsSave& settings) const;

    // Every file the game keeps in the folder.
    std::vector<std::string> allPaths() const;

private:
    enum class Slot { Unseen, InUse, Free };
    struct Seen {
        Slot slot = Slot::Unseen;
        // What was there when this last read or wrote it; empty for nothing.
        std::optional<FileIdentity> file;
    };

    enum class Over { Writing, Deleting };

    // Gives the slot's file a second name before it is written over or deleted, unless it holds what this last read or
    // wrote, and that is a game in progress or is deleted.
    std::error_code keepWhatIsNotOurs(int slot, Over over);

    std::string folder;
    std::string lineBreak;
    std::array<Seen, saveSlotCount> seen{};
};
