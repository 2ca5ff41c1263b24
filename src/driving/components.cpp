/*
 * Makes the driving types known to the component registry, each under a text name. Those that
 * derive from Feature go through addFeature and are reached from elsewhere as feature<T>(), as
 * Drive and Dashboard are. The others go through add and belong to objects in the scene.
 */
#include "driving/components.h"

#include "driving/drive/car_world_char.h"
#include "driving/drive/dashboard.h"
#include "driving/drive/drive.h"
#include "driving/drive/drive_pause.h"
#include "driving/drive/drive_transfers.h"
#include "driving/drive/endless_scenery.h"
#include "driving/drive/roadside_scenery.h"
#include "driving/traffic/car_burst.h"
#include "driving/traffic/collisions.h"
#include "driving/traffic/drive_obstacle.h"
#include "driving/traffic/traffic.h"
#include "driving/turbo/tireflameboost.h"
#include "driving/turbo/turbo.h"
#include "driving/vehicles/car_shop.h"
#include "driving/vehicles/car_upgrades.h"
#include "driving/vehicles/owned_cars.h"
#include "driving/vehicles/vehicleselect.h"
#include "engine/scene/component_registry.h"

// The names are plain strings, so renaming a class doesn't change them.
void registerDrivingComponents(ComponentRegistry& registry) {
    registry.addFeature<Drive>("Drive");
    registry.addFeature<DriveTransfers>("DriveTransfers");
    registry.addFeature<DrivePause>("DrivePause");
    registry.addFeature<Dashboard>("Dashboard");
    registry.addFeature<Traffic>("Traffic");
    registry.addFeature<Collisions>("Collisions");
    registry.addFeature<Turbo>("Turbo");
    registry.addFeature<OwnedCars>("OwnedCars");
    registry.addFeature<CarShop>("CarShop");
    registry.addFeature<CarUpgrades>("CarUpgrades");

    // These aren't looked up by type as features are: Drive holds its CarWorldChar by handle and
    // collects each RoadsideScenery from the active interior.
    registry.add<CarBurst>("CarBurst");
    registry.add<CarWorldChar>("CarWorldChar");
    registry.add<DriveObstacle>("DriveObstacle");
    registry.add<EndlessScenery>("EndlessScenery");
    registry.add<RoadsideScenery>("RoadsideScenery");
    registry.add<vehicleselect>("vehicleselect");
    registry.add<tireflameboost>("tireflameboost");
}
