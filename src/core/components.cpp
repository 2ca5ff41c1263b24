/*
 * Registers the core classes under their own names, in two groups. Features live once on the
 * controller's object, where feature<T>() finds them by type; clickdata and musicnote are plain
 * components that other objects can carry.
 */
#include "core/components.h"

#include "core/animation/musicnote.h"
#include "core/animation/walk_tables.h"
#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "engine/scene/component_registry.h"

void registerCoreComponents(ComponentRegistry& registry) {
    registry.addFeature<maingame>("maingame");
    registry.addFeature<Texts>("Texts");
    registry.addFeature<Rewards>("Rewards");
    registry.addFeature<WalkTables>("WalkTables");
    registry.addFeature<ClickHandlers>("ClickHandlers");
    registry.addFeature<Sounds>("Sounds");
    registry.addFeature<Music>("Music");

    registry.add<clickdata>("clickdata");
    registry.add<musicnote>("musicnote");
}
