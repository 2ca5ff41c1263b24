/*
 * Serves Confirm and the menu buttons while the courier walks about, then finds and chats. The
 * walking rows run in a fixed order, and one that ends the pass keeps the rest from acting on the
 * same frame. Rows that need a button ask for it after their other conditions, since pressedOnce
 * spends what it reports.
 */
#include "app/dispatch/dispatcher.h"
#include "app/dispatch/sections.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "driving/drive/drive_transfers.h"
#include "interface/dialogue/text_box.h"
#include "interface/pages/pages.h"
#include "town/areas/areas.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/pills/pills.h"
#include "town/plots/build_mode.h"
#include "town/plots/plots.h"

namespace {

using enum Action;

Pass interactRow() {
    if (!game().HasActiveAreaWarp || !pressedNow(Confirm)) return Pass::GoesOn;
    buildMode().EnableNHC(true);
    // This leads to Interact::StartMoveAreaMove, which has its own order of priority. A find or an
    // address in reach may therefore take the press although a warp is prompting.
    clickHandlers().call("StartMoveAreaMove");
    return Pass::Ends;
}

Pass openMenuRow() {
    if (game().MainMenuOpen || !game().CanOpenMenu || !pressedOnce(StartButton)) return Pass::GoesOn;
    pages().ChangeWidgetEnable("AreaWarpParent", "AreaWarp", false);
    courier().StopMove();
    clickHandlers().call("MM1Open");
    return Pass::Ends;
}

Pass openOrdersRow() {
    const maingame& state = game();
    // During an order, a stacked order must be waiting. Without one, the list can be opened unless
    // an area warp is active.
    const bool hasOffers = state.hascurrentoder ? state.stackedorderpresent : !state.HasActiveAreaWarp;
    if (!state.CanOpenOrders || !state.orderbuttonenabled || !hasOffers || !pressedOnce(LeftButton))
        return Pass::GoesOn;
    clickHandlers().call("OpenDelivery");
    courier().StopMove();
    return Pass::Ends;
}

Pass driveOffRow() {
    if (!areas().canDriveOff() || !pressedOnce(Confirm)) return Pass::GoesOn;
    feature<DriveTransfers>().driveOff();
    return Pass::Ends;
}

Pass buildModeRow() {
    // Goes on even after opening build mode, unlike its neighbours.
    if (game().CanOpenCustum && game().custumbuttonenabled && pressedOnce(TopButton)) buildMode().EnableNHC(false);
    return Pass::GoesOn;
}

Pass plotRow() {
    if (!game().buylandclose || !pressedOnce(Confirm)) return Pass::GoesOn;
    plots().answerPrompt();
    return Pass::Ends;
}

Pass pillRow() {
    if (!pills().isOnOffer() || !pressedOnce(Confirm)) return Pass::GoesOn;
    pills().PickUpPills();
    return Pass::Ends;
}

bool mayChat() {
    const bool onFoot = values.GameState == gamestate::maingame || values.GameState == gamestate::dropoff;
    return game().chatboxavailable && onFoot && !someoneIsSpeaking() && !game().StoryMode && !game().fooddropprogress;
}

} // namespace

Pass walkingSection() {
    const maingame& state = game();
    if (values.GameState != gamestate::maingame || state.nccustumopen || state.StoryMode || state.housecopen ||
        someoneIsSpeaking())
        return Pass::GoesOn;
    return untilOneEnds({interactRow, openMenuRow, openOrdersRow, driveOffRow, buildModeRow, plotRow, pillRow});
}

void pickUpSection() {
    if (!pressedNow(Confirm)) return;
    // A bonus spot is taken by itself, and something else may lie beside it.
    while (finds().pickUpOnRun()) {
    }
    if (values.GameState == gamestate::maingame && !game().buylandclose) finds().pickUpAtHome();
}

void chatSection(int& openchatboxdelay) {
    // The delay keeps a new chat from opening until it has run down to 0. It isn't counted in the
    // pass that sets it, and it stands still while TextDialogueOpen is set: a delay of 3 takes
    // three later passes without a dialogue, and the fourth may open a chat.
    if (mayChat() && openchatboxdelay < 1 && pressedOnce(Confirm)) {
        openchatboxdelay = Dispatcher::chatDelayPasses;
        clickHandlers().call("OpenChatBox");
        return;
    }
    if (textBox().textboxpressnext && pressedOnce(Confirm)) textBox().TextBoxClose();
    if (openchatboxdelay > 0 && !game().TextDialogueOpen) --openchatboxdelay;
}
