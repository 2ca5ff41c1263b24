#include "core/save/record_filler.h"
#include "core/save/save_json.h"
#include "engine/ui/utf8.h"

namespace {

template <class Record>
std::optional<Record> parse(std::string_view line, std::size_t largest, Misfits misfits) noexcept {
    if (line.size() > largest) return std::nullopt;
    try {
        Record record;
        if (!fillRecord(mendUtf8(line), record, misfits)) return std::nullopt;
        return record;
    } catch (const std::exception&) {
        // Such as running out of memory: what the file holds is as much beyond the game as a damaged file.
        return std::nullopt;
    }
}

} // namespace

std::optional<miscinfo> parseSave(std::string_view line) {
    return parse<miscinfo>(line, largestSaveFile, Misfits::Fail);
}

std::optional<SettingsSave> parseSettings(std::string_view line) {
    return parse<SettingsSave>(line, largestSettingsFile, Misfits::KeepDefault);
}
