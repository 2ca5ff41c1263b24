/*
 * Shows the save slots on the title page and acts on the one the player picks. Clicks arrive
 * through named handlers, with the slot's number in the click's StatValue0. Opening the list fills
 * its rows from the records the game holds in memory. Picking a slot stores its number in the game
 * and goes on to the choice of courier. Deleting asks first, then rebuilds the records and opens
 * the list again, so that the rows never keep a deleted game.
 */
#include "interface/saving/slot_list.h"

#include "core/audio/sounds.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/time_text.h"
#include "engine/platform/formats.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"
#include "interface/title/character_choice.h"
#include "interface/title/title_menu.h"

#include <cmath>

namespace {

// How long the notice stays up after the deletion has been called for. It is a fixed time, not a
// measure of the work.
constexpr double deletionSeconds = 5;

// A click may carry no data or some other number. With four slots, 3 passes and 4 does not.
bool namesSlot(const clickdata* source) {
    return source && source->StatValue0 >= 0 && source->StatValue0 < saveSlotCount;
}

// Slots count from 0 in the code and from 1 on the screen, so slot 0 is asked about as 1.
Question askAboutSlot(const char* titleKey, const char* textKey, int slot) {
    return acceptOrCancel(texts().FindText(titleKey), texts().FindText(textKey, "%value", slot + 1));
}

} // namespace

void SaveLoadButton::configure(Fields& fields) {
    fields.require("title", title);
    fields.require("nhname", nhname);
    fields.require("datecreated", datecreated);
    fields.require("datesaved", datesaved);
    fields.require("timeplayed", timeplayed);
    fields.require("money", money);
    fields.require("savelocation", savelocation);
    fields.require("nosavedata", nosavedata);
    fields.require("KeyIconWidget", KeyIconWidget);
    fields.require("DeleteButtonWidget", DeleteButtonWidget);
}

// A row is filled again each time the list opens, so both branches write every label. A used slot
// offers the delete button where there is only touch and the key icon elsewhere; a free slot
// offers neither.
void SaveLoadButton::GiveData(const miscinfo* record, int slot) {
    DeleteButtonWidget->setActive(record && devices().touchOnly());
    KeyIconWidget->setActive(record && !devices().touchOnly());
    nosavedata->setText(record ? "" : texts().FindText("nosave"));
    if (!record) {
        // Without this, a row whose game was deleted would go on showing the old details.
        for (Label* label : {title, nhname, datecreated, datesaved, timeplayed, money, savelocation})
            label->setText({});
        return;
    }
    title->setText(texts().FindText("saveslot", "%value", slot + 1));
    nhname->setText(texts().FindText("savenhtitle", "%value", record->NHName));
    datecreated->setText(texts().FindText("savecreated", "%value", record->DateStart));
    datesaved->setText(texts().FindText("savelast", "%value", record->LastSave));
    // Drops the fraction, so 59.9 seconds are shown as 59.
    timeplayed->setText(SecondToTime(std::trunc(record->SecondsPlayed), true));
    money->setText(formatCurrency(record->XXMoney));
    savelocation->setText(texts().FindText(record->IsCloudSave ? "cloudsave" : "localsave"));
}

void SlotList::configure(Fields& fields) {
    fields.require("SavingLoadingButtons", SavingLoadingButtons);
    // OpenSaveLoad takes a button for each slot by index and without a check, so the count is
    // settled here.
    if (SavingLoadingButtons.size() != saveSlotCount) fields.fail("every slot needs one button");
}

void SlotList::create() {
    onClick("OpenSaveLoad", [this] { OpenSaveLoad(); });
    onClick("CloseSaveLoad", [this] { CloseSaveLoad(); });
    onClick("SaveLoadClick", [this](clickdata* source) {
        if (namesSlot(source)) SaveLoadClick(source->StatValue0);
    });
    onClick("SaveLoadStartDelete", [this](clickdata* source) {
        if (namesSlot(source)) SaveLoadStartDelete(source->StatValue0);
    });
}

// Opens the list from the title options, on the way back from the choice of courier, and again
// after a deletion.
void SlotList::OpenSaveLoad() {
    mmsaveloadopen = true;
    titleMenu().showOptions(false);
    pages().ChangeWidgetEnable(titlePage, group, true, true);
    focus(group).SetActive(true);
    // The choice of courier hides these texts, so coming back from it has to show them again.
    pages().ChangeWidgetEnable(titlePage, titleTexts, true);
    for (int slot = 0; slot < saveSlotCount; ++slot) {
        const miscinfo& record = game().AllSaveData[slot];
        // A new record stands for a free slot. The row gets null for it, and its option is
        // switched off below.
        SavingLoadingButtons[slot]->GiveData(record.IsNew ? nullptr : &record, slot);
        focus(group).SubEnable("loadbox" + std::to_string(slot), !record.IsNew);
    }
    focus(group).NewPageUp(false);
}

// Closes the list without a sound and without bringing the options back, because SaveLoadClick
// moves on to another page.
void SlotList::hide() {
    mmsaveloadopen = false;
    pages().ChangeWidgetEnable(titlePage, group, false);
    focus(group).SetActive(false);
}

void SlotList::CloseSaveLoad() {
    hide();
    titleMenu().showOptions(true);
    // The last game may just have been deleted from under "continue".
    focus(titleOptions).NewPageUpAlt(false);
    sounds().PlayUISound(Sound::PageClose);
}

// The slot is stored before the courier is chosen, since "BeginGame" is later called without one.
// The false tells the choice that this is no new game, so cancelling there leads back to this
// list.
void SlotList::SaveLoadClick(int slot) {
    game().SaveSlot = slot;
    hide();
    characterChoice().OpenCharSelect(false);
}

Routine SlotList::SaveLoadDelete(int slot) {
    const Question question = askAboutSlot("savedelete", "savedeletetext", slot);
    const Answer answer = co_await dialogue().ask(question);
    if (answer != Answer::Right) co_return;

    // The notice follows at once, so that nothing can be chosen from the list in between.
    dialogue().showNotice(question.title, texts().FindText("deleteprogress"));
    game().deleteSlot(slot);
    co_await seconds(deletionSeconds);
    sounds().PlayUISound(Sound::SlotDeleted);
    // The records are read anew before OpenSaveLoad, which shows only what is in memory.
    game().BuildSaveDataList();
    dialogue().close(true);
    OpenSaveLoad();
}

// The number passed in serves only to word the question; "BeginGame" is called without it.
Routine SlotList::SaveLoadDoLoadGame(int slot) {
    const Question question = askAboutSlot("loadsavetitle", "loadsavebody", slot);
    const Answer answer = co_await dialogue().ask(question);
    if (answer == Answer::Right) clickHandlers().call("BeginGame");
}
