#include "app/dispatch/sections.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "town/figures/mc_move.h"

namespace {

using enum Action;

// Until the first order has been taken there is no way out of the order screen.
constexpr int firstOrderStoryLevel = 1;

Pass orderScreenRow() {
    if (pressedOnce(LeftButton) && save().StoryLevel != firstOrderStoryLevel) clickHandlers().call("QuitOrders");
    return Pass::GoesOn;
}

Pass openMenuRow() {
    if (game().MainMenuOpen || game().dhcssection || !game().CanOpenMenu || !pressedOnce(StartButton))
        return Pass::GoesOn;
    courier().StopMove();
    clickHandlers().call("MM1Open");
    return Pass::Ends;
}

} // namespace

Pass orderSection() {
    if (values.GameState == gamestate::startdeliver) return orderScreenRow();
    if (values.GameState == gamestate::dropoff) return untilOneEnds({openMenuRow});
    return Pass::GoesOn;
}
