// The game's central controller: the state that several layers share, the four save records and the settings. What only
// one feature needs lives in that feature. Reach it as `game()`, and the active record as `save()`.
#pragma once

#include "core/feature.h"
#include "core/play_state.h"
#include "core/save/miscinfo.h"
#include "core/save/save_files.h"
#include "core/save/settings_save.h"
#include "core/values.h"
#include "engine/scene/signal.h"

#include <array>

class Random;
struct TownIds;

class maingame : public Feature, public PlayState {
public:
    static constexpr int SecondsPerMinute = 5;
    // The price of one car upgrade.
    static constexpr int upcost = 25;
    // What one level of perception, charisma, luck and education is worth.
    static constexpr float upperboost = 0.04F;
    static constexpr int upcharboost = 4;
    static constexpr int uplockboost = 3;
    static constexpr float upeduboost = 0.05F;

    std::array<miscinfo, saveSlotCount> AllSaveData;
    int SaveSlot = 0;
    int saveslotsopen = 0;
    SettingsSave Settings;

    // Unlike the play state, these outlast the beginning of a game.
    bool disconnectpause = false;
    bool fadetoblackactive = false;
    bool initloadtext = false;
    bool dialoguelargevisible = false;
    std::string DialogueLastResult; // "left", "right" or "center" after a click, and empty while open
    bool controllerenabled = false;
    bool screengamepadactive = false;
    bool RumbleActive = false;
    int MCCharId = 0;
    // Switches of the development environment; anywhere else they are off.
    bool EditTest = false;
    bool EditGamePad = true;

    // The active slot was written, or with false, could not be.
    Signal<bool> saved;
    // The slot files were read, and `saveslotsopen` counted.
    Signal<> slotsRead;
    Signal<> messageAdded;

    maingame();
    ~maingame() override;

    miscinfo& Save() { return AllSaveData[SaveSlot]; }
    void SubmitMiscInfo();
    void SaveOtherSlot(int slot, miscinfo& source);
    void BuildSaveDataList();
    // Removes the slot's file and gives it a fresh record.
    void deleteSlot(int slot);
    void writeSettings();
    // Makes the active record fit to play when a game begins: readies it, repairs it and gives it what it lacks.
    void readySaveForPlay(const TownIds& town);

    // The order being delivered, and the first one still waiting at its restaurant; null when there is none. Don't keep
    // these, or the car, across a wait.
    DeliverOrder* activeOrder();
    DeliverOrder* orderToPickUp();
    DriveCar* OrderActiveCar();
    // A run is under way and all its food is picked up.
    bool ReadyToDrive() const;

    bool clockRuns() const;
    // Moves the calendar on by at most an hour; a new day brings new dealer stock.
    void TimeTick(int minutes);
    // Puts a message at the top of the inbox, unless one with that id is there. All but the id and portrait are text
    // keys.
    void AddMessage(std::string id, std::string title, std::string portrait, std::string body, std::string sender);

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;
    bool writeSlot(int slot, miscinfo& source);

    SaveFiles files;
};

inline maingame& game() {
    return *values.mm;
}

inline miscinfo& save() {
    return game().Save();
}

// The game's source of chance.
Random& chance();
