/*
 * Works on the last order in CurrentOrder and on the shared game state: takeFood settles the
 * order, and returnToWalking ends the counter scene.
 */
#include "delivery/freshness/counter.h"

#include "core/maingame.h"
#include "interface/hud/top_panel.h"
#include "interface/title/player_look.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"

DeliverOrder& orderAtCounter() {
    // Needs at least one order, as back() has no meaning on an empty list.
    return game().CurrentOrder.back();
}

void takeFood() {
    orderAtCounter().PickUpOrder();
    const restholder* area = areas().ActiveInterior;
    // Without an active interior or a pickup marker only the order changes.
    if (AreaWarp* counter = area ? area->findMarker("pickup") : nullptr) counter->hideBag();
}

void returnToWalking() {
    values.IgnoreInput = false;
    values.GameState = gamestate::maingame;
    playerLook().setCarryingBag(true);
    courier().face(MoveDirection::down);
    showWalkingControls();
    topPanel().TipBoxAdjust(false);
    game().pufgrunning = false;
}
