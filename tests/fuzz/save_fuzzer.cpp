// Feeds the save reader whatever libFuzzer dreams up. A line that is accepted must survive everything that beginning a
// game does to a record, must then hold no name longer than can be typed and nothing that names no text, and must be
// written as a line that reads back the same.
#include "core/sample_save.h"
#include "core/save/repair.h"
#include "core/save/save_json.h"
#include "engine/ui/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seedFile = std::getenv("SEED_FILE")) std::ofstream(seedFile) << toJson(sampleSave());
    return 0;
}

namespace {

bool holdsOnlyWhatCanBeShown(const miscinfo& record) {
    const auto isLine = [](int line) { return line >= 0 && line < miscinfo::linesToSay; };
    const auto hasKeys = [](const Gmessage& message) {
        return !message.title.empty() && !message.sender.empty() && !message.messagebody.empty();
    };
    return characterCount(record.NHName) <= miscinfo::longestNHName &&
           std::ranges::all_of(record.GreetingsUsed, isLine) && std::ranges::all_of(record.PleasantUsed, isLine) &&
           std::ranges::all_of(record.Messages, hasKeys);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view line(data, size);
    if (std::optional<SettingsSave> settings = parseSettings(line)) repairSettings(*settings);
    std::optional<miscinfo> record = parseSave(line);
    if (!record) return 0;

    static const TownIds town = sampleTown();
    Random random(1);
    record->LoadSave();
    repairSave(*record, town, random);
    SetBasics(*record, town, random, {});
    if (!holdsOnlyWhatCanBeShown(*record)) std::abort();
    for (int hour = 0; hour < 25; ++hour) record->TimeTick(60);
    if (record->CurrentCars.empty() || record->LandCost() <= 0 || record->RatingMultiValue() < 0) std::abort();

    record->PrepareSave({});
    const std::string written = toJson(*record);
    if (toJson(parseSave(written).value()) != written) std::abort();
    return 0;
}
