/*
 * Registers a group under its id, gathers its options and moves the selection among them.
 * Scrolling and the calls made after a refill look for an enabled option, then hand its id to
 * SelectOption, which moves marks and hover, plays the sound and may click the button.
 * SelectedOption holds the chosen id and `currentindex` its place in OptionList; SelectOption
 * brings the two into step. An option's `isenabled` decides where the selection may stop, and
 * SubEnable changes it together with the button on the page.
 */
#include "interface/focus/focus_group.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/util/debug_log.h"
#include "engine/engine.h"
#include "engine/platform/asset_error.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "interface/pages/pages.h"

namespace {

// A scroll gives up after this many moves, or after a full lap if that is more.
constexpr int mostScrollMoves = 31;

} // namespace

void ControllerSelectParent::configure(Fields& fields) {
    fields.read("idname", idname);
    fields.read("mmparent", mmparent);
    fields.read("LeftSprite", LeftSprite);
    fields.read("RightSprite", RightSprite);
    fields.read("TopSprite", TopSprite);
    fields.read("framed", framed);
}

void ControllerSelectParent::check(ContentCheck& check) const {
    // A group may do without a page, but SubEnable then refuses to work.
    check.expect(mmparent.empty() || pages().find(mmparent), "page", mmparent);
}

void ControllerSelectParent::create() {
    if (idname.empty()) idname = object().name();
    // `emplace` keeps the first group registered under an id; a later one with the same id is not
    // found by `focus`.
    feature<FocusGroups>().ControlSelectMenus.emplace(idname, this);
    for (ControlSelectSub* found : object().collect<ControlSelectSub>()) {
        // The options of a group within this one are its own.
        if (found->object().getAbove<ControllerSelectParent>() != this) continue;
        // An id that is already in the list is logged and its option left out, since `option`
        // could only return the first of the two.
        if (option(found->idname))
            DebugLog(object().name() + " " + found->idname, LogLevel::Always);
        else
            OptionList.emplace_back(found);
    }
}

// The marks go off only now, so that their page has indexed them first.
void ControllerSelectParent::start() {
    showMarks();
}

ControlSelectSub* ControllerSelectParent::option(std::string_view id) const {
    for (ControlSelectSub* candidate : OptionList)
        if (candidate->idname == id) return candidate;
    return nullptr;
}

void ControllerSelectParent::SetActive(bool isOn) {
    isactive = isOn && (!engine().platform().isPhone() || game().controllerenabled);
    showMarks();
    // SelectOption could not restore the hover here, because it returns at once for the option
    // that is already selected.
    if (const ControlSelectSub* current = selected(); isactive && current && current->myuibutton)
        ui().setHovered(&current->object());
}

void ControllerSelectParent::showMarks() const {
    for (const Widget* mark : {LeftSprite.get(), RightSprite.get(), TopSprite.get()})
        if (mark) mark->object().setActive(isactive);
}

void ControllerSelectParent::SelectOption(std::string_view id, bool playsound) {
    // Selecting the same option again has no effect at all: no sound, no click, and the marks are
    // not placed anew.
    if (id == SelectedOption) return;
    ControlSelectSub* chosen = option(id);
    if (!chosen) return DebugLog("Option not found " + idname + ": " + std::string(id), LogLevel::System);

    chosen->Select(*this);
    SelectedOption = chosen->idname;
    // Worked out from the list, so that a selection made by id, as from a click, leaves scrolling
    // to go on from the right place.
    currentindex = static_cast<int>(std::find(OptionList.begin(), OptionList.end(), chosen) - OptionList.begin());
    ui().setHovered(&chosen->object());
    if (playsound) sounds().PlayUISound(Sound::FocusMove);
    // Comes last, so the button's handler finds the new selection in place. If the click leads
    // back here through DoClick, the id already matches and the call ends at the first line.
    if (chosen->ClickOnSelect && chosen->myuibutton) chosen->myuibutton->click();
}

bool ControllerSelectParent::standsOnEnabled() const {
    // The range check makes this false for an empty list, where index 0 has nothing behind it.
    return currentindex < numberOfOption() && OptionList[currentindex]->isenabled;
}

void ControllerSelectParent::DoScroll(int direction) {
    if (!isactive || OptionList.empty()) return;
    const int step = direction == -1 ? -1 : 1;
    for (int moves = std::max(mostScrollMoves, numberOfOption()); moves > 0; --moves) {
        // Adding the count keeps the remainder from going negative: with 4 options, a step back
        // from 0 gives (0 - 1 + 4) % 4 = 3.
        currentindex = (currentindex + step + numberOfOption()) % numberOfOption();
        if (standsOnEnabled()) break;
    }
    SelectOption(OptionList[currentindex]->idname, true);
}

void ControllerSelectParent::DoScrollMulti(int direction, int amount) {
    if (!isactive || OptionList.empty() || amount <= 0) return;
    const int step = direction == -1 ? -1 : 1;
    const int from = currentindex;
    // Clamped first, then walked back towards the start until an enabled option is met. From 2 by
    // 5 among 6 options, 7 becomes 5; if 5 is disabled, it settles on 4. Reaching the start ends
    // the walk, whether or not that option is enabled.
    currentindex = std::clamp(from + step * amount, 0, numberOfOption() - 1);
    while (currentindex != from && !standsOnEnabled()) currentindex -= step;
    SelectOption(OptionList[currentindex]->idname, true);
}

// The id has to name both the option here and its button on the page. The selection stays where it
// is even if its option gets disabled; the NewPage calls are what move it off.
void ControllerSelectParent::SubEnable(std::string_view id, bool isOn, Visibility hidebutton) {
    ControlSelectSub* target = option(id);
    if (!target || mmparent.empty())
        return DebugLog("Option not found disable" + idname + ": " + std::string(id), LogLevel::Always);
    target->isenabled = isOn;
    pages().ChangeButtonEnabled(mmparent, id, isOn);
    if (hidebutton != Visibility::Keep) pages().ChangeButtonVisible(mmparent, id, hidebutton == Visibility::Show);
}

void ControllerSelectParent::enableButtons(bool enabled) {
    // Leaves `isenabled` alone, so scrolling still stops on the same options while their buttons
    // are off.
    for (const ControlSelectSub* each : OptionList)
        if (each->myuibutton) each->myuibutton->setEnabled(enabled);
}

// Tries `from` itself first, then moves by `step` to the end of the list. If no option on the way
// is enabled, the selection and the index stay as they were.
void ControllerSelectParent::selectNearest(int from, int step, bool playsound) {
    for (int index = from; index >= 0 && index < numberOfOption(); index += step) {
        if (!OptionList[index]->isenabled) continue;
        // Set here as well, because SelectOption returns before its own update when this option is
        // already the selected one.
        currentindex = index;
        return SelectOption(OptionList[index]->idname, playsound);
    }
}

void ControllerSelectParent::NewPageUp(bool playsound) {
    selectNearest(0, 1, playsound);
}

void ControllerSelectParent::NewPageUpAlt(bool playsound) {
    if (!standsOnEnabled()) NewPageUp(playsound);
}

void ControllerSelectParent::NewPageDown(bool playsound) {
    // With the index at 4 and options 3 and 4 disabled, this selects 2. Options after the index
    // are not tried.
    selectNearest(currentindex, -1, playsound);
}

void ControllerSelectParent::NewPageDownAlt(bool playsound) {
    if (!standsOnEnabled()) NewPageDown(playsound);
}

ControllerSelectParent& focus(std::string_view group) {
    const auto& groups = feature<FocusGroups>().ControlSelectMenus;
    const auto found = groups.find(group);
    if (found == groups.end()) throw AssetError("the scene has no focus group named " + std::string(group));
    return *found->second;
}
