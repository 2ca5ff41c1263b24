#include "delivery/components.h"

#include "delivery/freshness/card_game.h"
#include "delivery/freshness/catch_game.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/freshness/freshv2itemdrop.h"
#include "delivery/freshness/tile_game.h"
#include "delivery/freshness/v3flip.h"
#include "delivery/games/sparkles.h"
#include "delivery/prep/prep_game.h"
#include "engine/scene/component_registry.h"

namespace {

void registerMiniGames(ComponentRegistry& registry) {
    registry.addFeature<Sparkles>("Sparkles");
    registry.addFeature<PrepGame>("PrepGame");
    registry.addFeature<FoodPickup>("FoodPickup");
    registry.addFeature<TileGame>("TileGame");
    registry.addFeature<CatchGame>("CatchGame");
    registry.addFeature<CardGame>("CardGame");
    registry.add<freshv2itemdrop>("freshv2itemdrop");
    registry.add<v3flip>("v3flip");
}

} // namespace

void registerDeliveryComponents(ComponentRegistry& registry) {
    registerMiniGames(registry);
}
