/*
 * Passes the town's display changes on to named widgets of three pages: AreaWarpParent holds the
 * prompt, SM1 the buttons and TopPanel the address plate. No state is kept here. The prompt and
 * the interact button are switched apart from each other, so hiding one leaves the other as it
 * was. The icon in the prompt goes with the button.
 */
#include "town/areas/walking_hud.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/ui/label.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "town/figures/mc_move.h"

namespace {

void showPromptIcon(bool shown) {
    pages().ChangeWidgetEnable("AreaWarpParent", "prompticon", shown);
}

} // namespace

void showPrompt(std::string text) {
    pages().ChangeLabelText("AreaWarpParent", "text", std::move(text));
    pages().ChangeWidgetEnable("AreaWarpParent", "AreaWarp", true);
    // A new prompt starts without the icon, so offerInteraction has to come after showPrompt; the
    // other way round, the icon would be switched off again.
    showPromptIcon(false);
}

void hidePrompt() {
    pages().ChangeWidgetEnable("AreaWarpParent", "AreaWarp", false);
}

std::string promptText() {
    // hidePrompt leaves the text in the label, so it can be read after the prompt is gone. The
    // page, its "text" object and the Label on it must all exist, as none is checked for null.
    return pages().find("AreaWarpParent")->object().descendant("text")->get<Label>()->text();
}

bool areaPromptsMayShow() {
    const maingame& state = game();
    return courier().takesInput() && !state.StoryMode && !state.nccustumopen && !state.housecopen &&
           !state.dialoguelargevisible;
}

void offerInteraction(std::string_view captionKey) {
    pages().ChangeButtonEnabled("SM1", "enterbutton", true, true);
    pages().ChangeLabelText("SM1", "entertext", texts().FindText(captionKey));
    showPromptIcon(true);
}

void withdrawInteraction() {
    pages().ChangeButtonEnabled("SM1", "enterbutton", false);
    showPromptIcon(false);
}

void showAddressPlate(std::string text, bool invitesConfirm) {
    pages().ChangeWidgetEnable("TopPanel", "AddressWidget", true);
    pages().ChangeLabelText("TopPanel", "addresstext", std::move(text));
    pages().ChangeWidgetEnable("TopPanel", "addressicon", invitesConfirm);
}

void hideAddressPlate() {
    pages().ChangeWidgetEnable("TopPanel", "AddressWidget", false);
}

void showMainButtons(bool shown) {
    pages().ChangeWidgetEnable("SM1", "mm1open", shown);
}

void enableMenuButton(bool enabled) {
    pages().ChangeButtonEnabled("SM1", "openmenu", enabled);
}

void enableMainButtons() {
    for (const char* button : {"opendeliver", "opencustum", "openmenu"})
        pages().ChangeButtonEnabled("SM1", button, true);
}

void showOfferMark(bool shown) {
    // The mark is shown and hidden through its alpha, 1 or 0, not by enabling the widget.
    pages().ChangeSpriteAlpha("SM1", "deliverex", shown ? 1 : 0);
}

void showWalkingControls() {
    showMainButtons(true);
    touchPad().ShowGamePad();
}

void hideWalkingControls() {
    showMainButtons(false);
    touchPad().HideGamePad();
}
