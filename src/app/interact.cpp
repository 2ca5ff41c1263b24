#include "app/interact.h"

#include "core/maingame.h"
#include "delivery/door/addresses.h"
#include "delivery/freshness/food_pickup.h"
#include "driving/drive/drive_transfers.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/figures/chat.h"
#include "town/finds/finds.h"
#include "town/pills/pills.h"
#include "town/plots/plots.h"

namespace {

// Each of these acts, and says so, when its thing is in reach.

bool pickUp() {
    return finds().pickUpOnRun() || finds().pickUpAtHome();
}

bool useAddress() {
    return addresses().takeNextStep();
}

bool takePill() {
    if (!pills().isOnOffer()) return false;
    pills().PickUpPills();
    return true;
}

bool talk() {
    if (!game().chatboxavailable) return false;
    chat().OpenChatBox();
    return true;
}

bool usePlot() {
    if (!game().buylandclose) return false;
    plots().answerPrompt();
    return true;
}

bool driveOff() {
    if (!areas().canDriveOff()) return false;
    feature<DriveTransfers>().driveOff();
    return true;
}

bool useWarp() {
    AreaWarp* warp = areaMoves().promptingWarp();
    if (!warp) return false;
    if (!warp->isFoodPickup)
        areaMoves().goThrough(*warp);
    else if (warp->waitingOrder())
        foodPickup().begin();
    return true;
}

constexpr bool (*byPriority[])() = {pickUp, useAddress, takePill, talk, usePlot, driveOff, useWarp};

} // namespace

void Interact::create() {
    onClick("StartMoveAreaMove", [this] { StartMoveAreaMove(); });
}

void Interact::StartMoveAreaMove() {
    // The button can still be clicked in the frames in which something that it started is taking over.
    if (values.IgnoreInput) return;
    for (const auto attempt : byPriority)
        if (attempt()) return;
}
