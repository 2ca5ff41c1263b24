/*
 * Builds the game's scene from one registry that gathers the components of every layer, from the
 * engine up to the app. The registry is filled on the first call to gameComponents and the same
 * one is handed out afterwards.
 */
#include "app/game.h"

#include "app/components.h"
#include "core/components.h"
#include "delivery/components.h"
#include "driving/components.h"
#include "engine/components.h"
#include "engine/scene/component_registry.h"
#include "interface/components.h"
#include "town/components.h"

Game::Game(EngineOptions options) : Engine(std::move(options)) {
    loadScene(gameComponents());
}

const ComponentRegistry& gameComponents() {
    static const ComponentRegistry all = [] {
        ComponentRegistry registry;
        registerEngineComponents(registry);
        registerCoreComponents(registry);
        registerInterfaceComponents(registry);
        registerTownComponents(registry);
        registerDrivingComponents(registry);
        registerDeliveryComponents(registry);
        registerAppComponents(registry);
        return registry;
    }();
    return all;
}
