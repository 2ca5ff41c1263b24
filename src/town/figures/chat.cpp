/*
 * Keeps one character as the talk target and runs the talk with them. SetChatBox names the target
 * and offers "talk" on the interact button. OpenChatBox shows one of the target's lines and takes
 * the walking controls away, and closing the text box leads to ChatBoxEnd, which gives them back.
 */
#include "town/figures/chat.h"

#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "engine/platform/random.h"
#include "interface/dialogue/text_box.h"
#include "interface/hud/top_panel.h"
#include "town/areas/walking_hud.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"
#include "town/gps/gps_guide.h"
#include "town/pills/pills.h"

namespace {

std::vector<const textholder*> linesTagged(std::string_view tag) {
    std::vector<const textholder*> lines;
    for (const textholder& entry : texts().entries())
        if (!entry.tags.empty() && entry.tags.front() == tag) lines.push_back(&entry);
    return lines;
}

bool isResident(const idlechar& character) {
    return !character.IsNHChar.homearea.empty();
}

void countAsSpokenTo(const std::string& id) {
    std::vector<std::string>& spokenTo = save().CharactersSpokenTo;
    if (contains(spokenTo, id)) return;
    spokenTo.push_back(id);
    // Each id is in the list once, so its size is the number of different characters met. The
    // fourth new one makes it 4, the first step here; talking to someone again returns above.
    rewards().grantFrom(static_cast<int>(spokenTo.size()), {{4, "Chat1"}, {8, "Chat2"}, {15, "Chat3"}, {30, "Chat4"}});
}

} // namespace

void Chat::create() {
    onClick("OpenChatBox", [this] { OpenChatBox(); });
}

void Chat::reset() {
    chatboxtarget = nullptr;
    chatboxcharid.clear();
    chatboxtransformname.clear();
    chatboxtext.clear();
}

void Chat::SetChatBox(const Object* trigger, bool clear) {
    if (game().StoryMode) return;
    if (clear) return dropTarget();
    // The same talk box reported again changes nothing, so the gathered lines and the offer stay
    // as they are.
    if (trigger->name() == chatboxtransformname) return;
    // A talk box is a child of its character, so the character is looked up on the parent.
    idlechar* character = trigger->parent() ? trigger->parent()->get<idlechar>() : nullptr;
    if (!character || character->CharId == chatboxcharid) return;

    game().chatboxavailable = true;
    chatboxtransformname = trigger->name();
    chatboxtarget = character;
    chatboxcharid = character->CharId;
    chatboxtext.clear();
    // While the courier is held, by a reading say, the key would not answer; what holds him offers it when it ends.
    if (areaPromptsMayShow()) offerInteraction("talk");
}

void Chat::dropTarget() {
    if (!game().chatboxavailable) return;
    game().chatboxavailable = false;
    // With both names cleared, the same character can become the target again; otherwise
    // SetChatBox would turn them away as already known.
    chatboxtransformname.clear();
    chatboxcharid.clear();
    withdrawInteraction();
    // Raised last, so that a listener can put its own offer on the button without
    // withdrawInteraction taking it off again.
    targetDropped.raise();
}

bool Chat::offerTalkAgain() {
    if (!game().chatboxavailable) return false;
    offerInteraction("talk");
    return true;
}

void Chat::gatherLines() {
    const NHChar& resident = chatboxtarget->IsNHChar;
    chatboxtext =
        linesTagged(isResident(*chatboxtarget) ? "nhchar" + std::string(nameOf(resident.person)) : chatboxcharid);
    if (chatboxtext.empty()) chatboxtext = linesTagged("errortext");
}

void Chat::OpenChatBox() {
    if (!chatboxtarget || game().TextDialogueOpen) return;
    if (chatboxtext.empty()) gatherLines();
    // Even the fallback tag may have no entries, and the pick below needs at least one line.
    if (chatboxtext.empty()) return;

    const std::string title = isResident(*chatboxtarget) ? chatboxtarget->IsNHChar.displayname : "";
    textBox().ShowTextBox(chance().pick(chatboxtext)->iname, TextBox::readingDelay, title);
    hideWalkingControls();
    chatboxtarget->StartChat(courier().AnimDirection);
    courier().StopMove();
    // Someone else may wander past and become the target while the two are talking.
    textBox().TextBoxCloseAction.connect([this, partner = chatboxtarget] { ChatBoxEnd(partner); });
    hidePrompt();
    pills().PillsHide();
    countAsSpokenTo(chatboxtarget->CharId);
    topPanel().TipBoxAdjust(true);
    gps().AdjustGPSView(true);
}

void Chat::ChatBoxEnd(idlechar* partner) {
    showWalkingControls();
    if (partner) partner->EndChat();
    topPanel().TipBoxAdjust(false);
    gps().AdjustGPSView(false);
}
