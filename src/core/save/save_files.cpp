#include "core/save/save_files.h"

#include "core/save/read_limits.h"
#include "core/save/repair.h"
#include "core/save/save_json.h"
#include "core/util/debug_log.h"
#include "engine/ui/utf8.h"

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

std::string freeNameBeside(const std::string& path, std::string_view ending) {
    const std::string plain = path + std::string(ending);
    std::string name = plain;
    // A link that leads nowhere, or a pipe, is something too.
    for (int number = 1; identityOf(name); ++number) name = plain + "." + std::to_string(number);
    return name;
}

} // namespace

std::string SaveFiles::slotPath(int slot) const {
    return folder + "/DedezodaDuvuSave_" + std::to_string(slot) + ".txt";
}

std::optional<miscinfo> SaveFiles::readSlot(int slot) {
    // Taken first, so that a change while it is read shows as one.
    std::optional<FileIdentity> file = identityOf(slotPath(slot));
    std::optional<miscinfo> record = readRecord(slotPath(slot), shortestSlotLine, largestSaveFile, parseSave);
    seen.at(slot) = {.slot = record && !record->IsNew ? Slot::InUse : Slot::Free, .file = file};
    return record;
}

std::error_code SaveFiles::writeSlot(int slot, const miscinfo& record) {
    if (const std::error_code error = keepWhatIsNotOurs(slot, Over::Writing)) return error;
    FileIdentity written;
    const std::error_code error = replaceFile(slotPath(slot), toJson(record) + lineBreak, &written);
    if (!error) seen.at(slot) = {.slot = Slot::InUse, .file = written};
    return error;
}

std::error_code SaveFiles::deleteSlot(int slot) {
    if (const std::error_code error = keepWhatIsNotOurs(slot, Over::Deleting)) return error;
    seen.at(slot) = {.slot = Slot::Free};
    return deleteFile(slotPath(slot));
}

std::error_code SaveFiles::keepWhatIsNotOurs(int slot, Over over) {
    if (seen.at(slot).slot == Slot::Unseen) readSlot(slot);
    const std::string path = slotPath(slot);
    const std::optional<FileIdentity> there = identityOf(path);
    if (!there) return {};
    if (there == seen.at(slot).file) {
        if (seen.at(slot).slot == Slot::InUse || over == Over::Deleting) return {};
        // Even if it reads by now: the player was told that this slot is free, and a new game may be going into it.
        return keepAlsoAs(path, freeNameBeside(path, ".unreadable"));
    }
    const std::string aside = freeNameBeside(path, ".changed");
    DebugLog("Slot " + std::to_string(slot) + " was changed by something else, another copy of the game perhaps, " +
                 "since it was read; that file is kept as " + aside,
             LogLevel::Always);
    return keepAlsoAs(path, aside);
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

std::vector<std::string> SaveFiles::allPaths() const {
    std::vector<std::string> paths{settingsPath()};
    for (int slot = 0; slot < saveSlotCount; ++slot) paths.push_back(slotPath(slot));
    return paths;
}
