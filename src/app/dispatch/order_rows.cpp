/*
 * Serves the order screen and the customer's door, picking rows by game state. In startdeliver one
 * row may quit the order screen; in dropoff the address comes first, then the menu, then the
 * answers to a customer. Each row tests its state before it asks for a button, so a press that it
 * can't use is left for the rows behind it.
 */
#include "app/dispatch/sections.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "delivery/door/addresses.h"
#include "delivery/door/customer_talk.h"
#include "delivery/orders/order_screen.h"
#include "interface/dialogue/text_box.h"
#include "town/figures/mc_move.h"

namespace {

using enum Action;

Pass orderScreenRow() {
    if (!game().dialoguelargevisible && pressedOnce(LeftButton)) orderScreen().QuitOrders(false);
    return Pass::GoesOn;
}

Pass addressRow() {
    if (addresses().nextStep() == Addresses::Step::Nothing || !pressedOnce(Confirm)) return Pass::GoesOn;
    addresses().takeNextStep();
    return Pass::Ends;
}

Pass doorAnswerRow() {
    if (!game().dhcssection || textBox().textboxpressnext) return Pass::GoesOn;
    // Goes from the highest option down: with two option buttons pressed in one frame the higher
    // index is answered, and the lower one isn't asked about.
    for (int option = optionCount - 1; option >= 0; --option) {
        if (!pressedOnce(CustomerTalk::optionButtons[option])) continue;
        clickHandlers().callWithValue("DHCSClick", option);
        return Pass::Ends;
    }
    return Pass::GoesOn;
}

Pass openMenuRow() {
    if (game().MainMenuOpen || game().dhcssection || someoneIsSpeaking() || !game().CanOpenMenu ||
        !pressedOnce(StartButton))
        return Pass::GoesOn;
    courier().StopMove();
    clickHandlers().call("MM1Open");
    return Pass::Ends;
}

} // namespace

Pass orderSection() {
    if (values.GameState == gamestate::startdeliver) return orderScreenRow();
    if (values.GameState == gamestate::dropoff) return untilOneEnds({addressRow, openMenuRow, doorAnswerRow});
    return Pass::GoesOn;
}
