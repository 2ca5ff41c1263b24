/*
 * Registers the town's classes with the component registry, each under a string that equals its
 * class name. Features are the shared services, such as Chat, that other code reaches through an
 * accessor like chat(); the other classes are components that sit on objects.
 */
#include "town/components.h"

#include "engine/scene/component_registry.h"
#include "town/addresses/street.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/figures/chat.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/finds/hidden_item.h"
#include "town/gps/gps_guide.h"
#include "town/gps/see_through.h"
#include "town/house/furnishing_menu.h"
#include "town/house/house.h"
#include "town/house/house_levels.h"
#include "town/pills/pills.h"
#include "town/plots/build_mode.h"
#include "town/plots/land_sale.h"
#include "town/plots/plot_menu.h"
#include "town/plots/plots.h"
#include "town/residents/resident_places.h"
#include "town/residents/residents.h"
#include "town/story/story_scenes.h"
#include "town/view/cameras.h"
#include "town/view/sprite_depth.h"
#include "town/view/sprite_switches.h"

// A new class needs its header above and one line here: addFeature for a class derived from
// Feature, add for a component. The compiler does not compare the string with the type, so
// renaming a class leaves its string as it was.
void registerTownComponents(ComponentRegistry& registry) {
    registry.addFeature<Areas>("Areas");
    registry.addFeature<Cameras>("Cameras");
    registry.addFeature<AreaMoves>("AreaMoves");
    registry.addFeature<Chat>("Chat");
    registry.addFeature<StoryScenes>("StoryScenes");
    registry.addFeature<Finds>("Finds");
    registry.addFeature<GpsGuide>("GpsGuide");
    registry.addFeature<Plots>("Plots");
    registry.addFeature<LandSale>("LandSale");
    registry.addFeature<BuildMode>("BuildMode");
    registry.addFeature<PlotMenu>("PlotMenu");
    registry.addFeature<Residents>("Residents");
    registry.addFeature<Pills>("Pills");
    registry.addFeature<House>("House");
    registry.addFeature<FurnishingMenu>("FurnishingMenu");
    registry.addFeature<HouseLevels>("HouseLevels");

    // The parts of an area. A restholder on the area's root keeps handles to many of the others,
    // such as its warps, arrival spots and street signs.
    registry.add<restholder>("restholder");
    // This class and newresprop have no members of their own; being on an object is all they tell.
    registry.add<PlazaHolder>("PlazaHolder");
    registry.add<newresprop>("newresprop");
    registry.add<AreaWarp>("AreaWarp");
    registry.add<arrivalspot>("arrivalspot");
    registry.add<DHStreetSign>("DHStreetSign");
    registry.add<DHDropOff>("DHDropOff");
    registry.add<HiddenItem>("HiddenItem");
    registry.add<SeeThrough>("SeeThrough");

    registry.add<mcMove>("mcMove");
    // An idlechar reads the fields of its base Pedestrian itself, so the base has no entry in this
    // list.
    registry.add<idlechar>("idlechar");

    registry.add<forsalesign>("forsalesign");
    registry.add<NHCObject>("NHCObject");
    registry.add<mailboxopen>("mailboxopen");
    registry.add<nhhomemarker>("nhhomemarker");
    registry.add<nhidlespot>("nhidlespot");
    registry.add<nhimportantzone>("nhimportantzone");
    registry.add<pharmpill>("pharmpill");
    registry.add<HouseCustumObject>("HouseCustumObject");
    registry.add<HouseObjectPlacement>("HouseObjectPlacement");

    registry.add<cameraadjust>("cameraadjust");
    registry.add<AutoSpriteSort>("AutoSpriteSort");
    registry.add<forcespritefront>("forcespritefront");
    registry.add<hideSprite>("hideSprite");
    registry.add<hideMapCollider>("hideMapCollider");
}
