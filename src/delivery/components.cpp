/*
 * Ties the delivery components to the names they are registered under. registerDeliveryComponents
 * is the one entry point and passes the same registry through two helpers, first for the food
 * games and then for the steps of a run. Each name is a string of its own, so renaming a class
 * leaves its registered name as it was.
 */
#include "delivery/components.h"

#include "delivery/departure/car_choice.h"
#include "delivery/departure/departure.h"
#include "delivery/door/addresses.h"
#include "delivery/door/customer_talk.h"
#include "delivery/door/door_visit.h"
#include "delivery/freshness/card_game.h"
#include "delivery/freshness/catch_game.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/freshness/freshv2itemdrop.h"
#include "delivery/freshness/tile_game.h"
#include "delivery/freshness/v3flip.h"
#include "delivery/games/sparkles.h"
#include "delivery/orders/order_app.h"
#include "delivery/orders/order_screen.h"
#include "delivery/orders/stacked_offer.h"
#include "delivery/prep/prep_game.h"
#include "delivery/results/results_panel.h"
#include "engine/scene/component_registry.h"

namespace {

void registerMiniGames(ComponentRegistry& registry) {
    registry.addFeature<Sparkles>("Sparkles");
    registry.addFeature<PrepGame>("PrepGame");
    registry.addFeature<FoodPickup>("FoodPickup");
    registry.addFeature<TileGame>("TileGame");
    registry.addFeature<CatchGame>("CatchGame");
    registry.addFeature<CardGame>("CardGame");
    // These two go in through `add`, not `addFeature` like the others in this function.
    registry.add<freshv2itemdrop>("freshv2itemdrop");
    registry.add<v3flip>("v3flip");
}

// A Feature subclass such as CarChoice, which is reached through `feature<CarChoice>()`, is
// registered with `addFeature`.
void registerRun(ComponentRegistry& registry) {
    registry.addFeature<OrderApp>("OrderApp");
    registry.addFeature<OrderScreen>("OrderScreen");
    registry.addFeature<StackedOffer>("StackedOffer");
    registry.addFeature<CarChoice>("CarChoice");
    registry.addFeature<Departure>("Departure");
    registry.addFeature<Addresses>("Addresses");
    registry.addFeature<CustomerTalk>("CustomerTalk");
    registry.addFeature<DoorVisit>("DoorVisit");
    registry.addFeature<ResultsPanel>("ResultsPanel");
}

} // namespace

// A new delivery component has to be added to one of the two helpers to be registered by this
// call.
void registerDeliveryComponents(ComponentRegistry& registry) {
    registerMiniGames(registry);
    registerRun(registry);
}
