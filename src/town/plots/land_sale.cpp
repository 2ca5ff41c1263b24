/*
 * Sells a plot to the player. A plot in range calls BuyLandApproach, which claims the shared
 * prompt, and a click on it starts BuyLandCor for the plot in landsaleactive. The routine holds
 * the courier still while the question is open, and only the right-hand answer leads to buy, which
 * takes the money, records the plot and refreshes the area.
 */
#include "town/plots/land_sale.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "interface/dialogue/dialogue.h"
#include "interface/hud/top_panel.h"
#include "interface/input/touch_pad.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/plots/build_mode.h"
#include "town/plots/plots.h"

namespace {

Question landOffer() {
    const std::string rating = texts().FindText("landrating" + std::to_string(save().CurrentLandTier()));
    const std::string price = texts().FindText("landforsalecost", "%value", formatCurrency(save().LandCost()));
    Question offer = acceptOrCancel(texts().FindText("landsale"), rating + "\n\n" + price);
    // Money equal to the price is enough. This is the only check of the balance, as buy subtracts
    // without looking again.
    offer.rightAllowed = save().XXMoney >= save().LandCost();
    return offer;
}

void holdCourier(bool held) {
    // These belong together: each hold needs its release, or the courier stays locked with the pad
    // hidden and the menus barred.
    courier().LockMovement = held;
    held ? touchPad().HideGamePad() : touchPad().ShowGamePad();
    game().CanOpenMenu = !held;
    game().CanOpenOrders = !held;
}

} // namespace

void LandSale::create() {
    onClick("StartBuyingLand", [this] { StartBuyingLand(); });
}

void LandSale::reset() {
    stopAllRoutines();
    hideAddressPlate();
}

void LandSale::BuyLandApproach(forsalesign& source) {
    // The plate goes up only if the claim succeeds.
    if (plots().claimPrompt(source)) showAddressPlate(texts().FindText("landsale"), true);
}

void LandSale::BuyLandLeave() {
    plots().dropPrompt();
}

void LandSale::StartBuyingLand() {
    forsalesign* plot = plots().landsaleactive;
    // The routine's name keeps a second click from opening a second question while the first one
    // waits.
    if (plot && !plot->HasBeenPurchased && !isRoutineRunning("BuyLandCor"))
        startRoutine(BuyLandCor(plot), "BuyLandCor");
}

Routine LandSale::BuyLandCor(Handle<forsalesign> plot) {
    holdCourier(true);
    const Question offer = landOffer();
    const Answer answer = co_await dialogue().ask(offer);
    holdCourier(false);
    if (answer == Answer::Right) buy(*plot);
}

void LandSale::buy(forsalesign& plot) {
    // LandCost is read afresh here, so the charge comes before the ownership records change.
    save().XXMoney -= save().LandCost();
    topPanel().UpdateTopPanel();
    save().LandSectionsOwned.push_back(plot.UniqueLandID);
    ++save().LandPurchased;
    areas().ActiveInterior->Refreshland();
    BuyLandLeave();
    sounds().PlayUISound(Sound::LandBought);
    // Bought land starts without its natural growth, in the scene and in the record.
    plot.replace(PlotSlot::Nature, nullptr);
    // The count has already gone up, so the first purchase is looked up as 1.
    rewards().grantFrom(save().LandPurchased,
                        {{1, "land0"}, {9, "land1"}, {18, "land2"}, {27, "land3"}, {36, "land4"}, {45, "land5"}});
    // Signs change only when EnableNHC goes over the plots, so with build mode on the new plot
    // needs this to show its construction sign.
    buildMode().refreshSigns();
}
