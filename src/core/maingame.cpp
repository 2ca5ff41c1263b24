/*
 * Holds the save records and settings and moves them between memory and files, answers questions
 * about the current orders, and advances the calendar. The constructor puts this object into
 * values, where game() and save() look for it, so neither works earlier. Errors that come back
 * from writing or deleting a file are logged, and SubmitMiscInfo also passes the outcome on
 * through its signal.
 */
#include "core/maingame.h"

#include "core/rewards/rewards.h"
#include "core/save/new_game.h"
#include "core/save/repair.h"
#include "core/util/debug_log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace {

// A card debt this small counts as paid off.
constexpr double settledDebt = 1.0;

buildversion buildKind(PlatformKind platform) {
    switch (platform) {
    case PlatformKind::IPhone: return buildversion::apple;
    case PlatformKind::Android: return buildversion::google;
    case PlatformKind::Windows: return buildversion::steam;
    default: return buildversion::editor;
    }
}

// Whether there was none.
bool reportFailure(std::error_code error, const std::string& attempt) {
    if (error) DebugLog("Could not " + attempt + ": " + error.message(), LogLevel::Always);
    return !error;
}

template <class T>
T* entryAt(std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

} // namespace

maingame::maingame() : files(engine().platform().dataFolder, engine().platform().lineBreak()) {
    // Replaces the whole record, so every other value goes back to its default.
    values = {.mm = this};
}

maingame::~maingame() {
    // Cleared only while the pointer is still this object's: a newer controller may already have
    // put itself there.
    if (values.mm == this) values = {};
}

void maingame::configure(Fields& fields) {
    fields.read("EditTest", EditTest);
    fields.read("EditGamePad", EditGamePad);
}

void maingame::create() {
    const Platform& platform = engine().platform();
    if (!platform.development) EditTest = EditGamePad = false;
    values.BuildVersion = buildKind(platform.kind);

    Settings = files.readSettings();
    if (platform.isPhone()) Settings.FullScreen = true;
    writeSettings();
}

void maingame::reset() {
    // Assigns only the PlayState part; the saves, the settings and the members that outlast a game
    // stay as they are.
    static_cast<PlayState&>(*this) = {};
}

void maingame::SubmitMiscInfo() {
    saved.raise(writeSlot(SaveSlot, Save()));
}

// The outcome isn't raised as saved, which speaks for the active slot alone.
void maingame::SaveOtherSlot(int slot, miscinfo& source) {
    writeSlot(slot, source);
}

bool maingame::writeSlot(int slot, miscinfo& source) {
    source.PrepareSave(engine().platform().today());
    return reportFailure(files.writeSlot(slot, source), "save slot " + std::to_string(slot));
}

void maingame::BuildSaveDataList() {
    // A slot that yields no record leaves the one in memory as it was.
    for (int slot = 0; slot < saveSlotCount; ++slot)
        if (std::optional<miscinfo> record = files.readSlot(slot)) AllSaveData[slot] = std::move(*record);
    saveslotsopen = static_cast<int>(std::ranges::count_if(AllSaveData, &miscinfo::IsNew));
    slotsRead.raise();
}

void maingame::deleteSlot(int slot) {
    // The record in memory is cleared first, and stays cleared even if the file can't be deleted.
    AllSaveData.at(slot) = {};
    reportFailure(files.deleteSlot(slot), "delete slot " + std::to_string(slot));
}

void maingame::writeSettings() {
    reportFailure(files.writeSettings(Settings), "save the settings");
}

void maingame::readySaveForPlay(const TownIds& town) {
    Save().LoadSave();
    repairSave(Save(), town, chance());
    SetBasics(Save(), town, chance(), engine().platform().today(), EditTest);
}

DeliverOrder* maingame::activeOrder() {
    return entryAt(CurrentOrder, CurrentOrderActive);
}

DeliverOrder* maingame::orderToPickUp() {
    const auto found = std::ranges::find(CurrentOrder, false, &DeliverOrder::OrderPickedUp);
    return found == CurrentOrder.end() ? nullptr : &*found;
}

DriveCar* maingame::OrderActiveCar() {
    return entryAt(Save().CurrentCars, orderCarIndex);
}

bool maingame::ReadyToDrive() const {
    // all_of is true for an empty list, so that case is ruled out first.
    return hascurrentoder && !CurrentOrder.empty() && std::ranges::all_of(CurrentOrder, &DeliverOrder::OrderPickedUp);
}

bool maingame::clockRuns() const {
    const bool paused = drivesectionpause || disconnectpause || MainMenuOpen || dhresultsopen || StoryMode ||
                        prepgamerunning || pufgrunning || drivehelpopen;
    return values.GameState != gamestate::titlescreen && !paused;
}

void maingame::TimeTick(int minutes) {
    // The rest runs only when the record's own tick returns true, so a debt brought down to 0.8
    // earns the reward then, not at the moment of payment.
    if (!Save().TimeTick(minutes)) return;
    CreateCarsForSale(Save(), chance());
    if (Save().CCDebt <= settledDebt) rewards().AddReward("zerobalance");
}

void maingame::AddMessage(std::string id, std::string title, std::string portrait, std::string body,
                          std::string sender) {
    std::vector<Gmessage>& inbox = Save().Messages;
    // A known id ends it here: the older message keeps its place and text, and no signal is
    // raised.
    if (std::ranges::find(inbox, id, &Gmessage::idname) != inbox.end()) return;
    inbox.insert(inbox.begin(), Gmessage{.idname = std::move(id),
                                         .port = std::move(portrait),
                                         .title = std::move(title),
                                         .sender = std::move(sender),
                                         .messagebody = std::move(body)});
    messageAdded.raise();
}

Random& chance() {
    return engine().random();
}
