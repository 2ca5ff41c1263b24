// The title page's list of the four save slots, from which a game is continued or deleted. It shows the records as they
// are in memory and reads no file.
#pragma once

#include "core/feature.h"

#include <vector>

class Label;
struct miscinfo;

// One row of the list.
class SaveLoadButton : public Component {
public:
    // Null for a free slot.
    void GiveData(const miscinfo* record, int slot);

private:
    void configure(Fields& fields) override;

    Handle<Label> title;
    Handle<Label> nhname;
    Handle<Label> datecreated;
    Handle<Label> datesaved;
    Handle<Label> timeplayed;
    Handle<Label> money;
    Handle<Label> savelocation;
    Handle<Label> nosavedata;
    Handle<Object> KeyIconWidget;
    Handle<Object> DeleteButtonWidget;
};

class SlotList : public Feature {
public:
    // The list's widget and its focus group, whose options are "loadbox" and the slot, and "exit".
    static constexpr std::string_view group = "saveload";

    bool mmsaveloadopen = false;

    void OpenSaveLoad();
    void CloseSaveLoad();
    // On to the choice of courier.
    void SaveLoadClick(int slot);
    void SaveLoadStartDelete(int slot) { startRoutine(SaveLoadDelete(slot)); }
    // Asks before it begins the active slot's game.
    Routine SaveLoadDoLoadGame(int slot);

private:
    void configure(Fields& fields) override;
    void create() override;
    void hide();
    Routine SaveLoadDelete(int slot);

    std::vector<Handle<SaveLoadButton>> SavingLoadingButtons;
};

inline SlotList& slotList() {
    return feature<SlotList>();
}
