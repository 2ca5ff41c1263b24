#include "core/save/save_files.h"

#include "core/save/read_limits.h"
#include "core/save/repair.h"
#include "core/save/save_json.h"
#include "engine/platform/files.h"
#include "engine/ui/utf8.h"

#include <filesystem>

namespace {

// In characters. Anything shorter is not taken for a record.
constexpr int shortestSlotLine = 16;
constexpr int shortestSettingsLine = 11;

// Whatever the file holds, and however little memory is left to read it in: a file that doesn't fit is unreadable.
template <class Record>
std::optional<Record> readRecord(const std::string& path, int shortest, std::size_t largest,
                                 std::optional<Record> (*parse)(std::string_view)) noexcept {
    try {
        const std::optional<std::string> line = readFirstLine(path, largest);
        return line && characterCount(*line) >= shortest ? parse(*line) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A link that leads nowhere, or a pipe, is something too.
bool somethingAt(const std::string& path) {
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, unknown).type();
    return !unknown && type != std::filesystem::file_type::not_found;
}

std::string freeNameBeside(const std::string& path) {
    const std::string plain = path + ".unreadable";
    std::string name = plain;
    for (int number = 1; somethingAt(name); ++number) name = plain + "." + std::to_string(number);
    return name;
}

} // namespace

std::string SaveFiles::slotPath(int slot) const {
    return folder + "/DedezodaDuvuSave_" + std::to_string(slot) + ".txt";
}

std::optional<miscinfo> SaveFiles::readSlot(int slot) {
    std::optional<miscinfo> record = readRecord(slotPath(slot), shortestSlotLine, largestSaveFile, parseSave);
    slots.at(slot) = record && !record->IsNew ? Slot::InUse : Slot::Free;
    return record;
}

std::error_code SaveFiles::writeSlot(int slot, const miscinfo& record) {
    if (const std::error_code error = setAsideUnlessInUse(slot)) return error;
    const std::error_code error = replaceFile(slotPath(slot), toJson(record) + lineBreak);
    if (!error) slots.at(slot) = Slot::InUse;
    return error;
}

std::error_code SaveFiles::setAsideUnlessInUse(int slot) {
    const std::string path = slotPath(slot);
    if (slots.at(slot) == Slot::Unseen) readSlot(slot);
    if (slots.at(slot) == Slot::InUse || !somethingAt(path)) return {};
    // Even if it reads by now: the player was told that this slot is free, and a new game may be going into it.
    return renameFile(path, freeNameBeside(path));
}

std::error_code SaveFiles::deleteSlot(int slot) const {
    return deleteFile(slotPath(slot));
}

std::string SaveFiles::settingsPath() const {
    return folder + "/Settings.txt";
}

SettingsSave SaveFiles::readSettings() const {
    SettingsSave settings =
        readRecord(settingsPath(), shortestSettingsLine, largestSettingsFile, parseSettings).value_or(SettingsSave{});
    repairSettings(settings);
    return settings;
}

std::error_code SaveFiles::writeSettings(const SettingsSave& settings) const {
    return replaceFile(settingsPath(), toJson(settings) + lineBreak);
}
