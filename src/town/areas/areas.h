// All the areas of the town, and the one operation that changes which of them is switched on.
#pragma once

#include "core/feature.h"
#include "engine/scene/signal.h"
#include "town/areas/restholder.h"

class mcMove;

namespace AreaName {

constexpr std::string_view GroundFloor = "MCHouse_0_F1";
constexpr std::string_view Upstairs = "MCHouse_0_F2";
constexpr std::string_view Hallway = "MC_Hallway";
constexpr std::string_view Home = "MainNeighborhood";

} // namespace AreaName

class Areas : public Feature {
public:
    // Areas add themselves when they are created.
    std::vector<Handle<restholder>> AllInteriors;
    // Null until a game begins.
    Handle<restholder> ActiveInterior;

    // From the scene. An order names its plaza, road and neighbourhood by their places in these lists.
    std::vector<Handle<PlazaHolder>> AllRestPlazas;
    std::vector<Handle<restholder>> AllNH;
    std::vector<Handle<restholder>> DriveAreas;
    std::vector<Handle<restholder>> AllHouseRooms;
    // The spot at home that shows the car last used.
    Handle<arrivalspot> NHLastCar;
    Handle<mcMove> MainWorldCharacter;

    // At the end of every switch that went well.
    Signal<restholder&> areaEntered;

    // Null when there is none.
    restholder* find(std::string_view name) const;
    // With `replacemc` the courier is put on the marker whose object is named `warptarget`.
    void SetInteriorActive(std::string_view target, bool replacemc, std::string_view warptarget);
    // Where that marker of the active area is; where the courier is, and logged, when it has none.
    Vec2 markerPosition(std::string_view marker) const;
    // Parks the run's car somewhere in the active area, and stands the courier beside it.
    void parkRunCar() const;
    // The courier is at the run's car and may drive off.
    bool canDriveOff() const;

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override { switchAllOff(); }
    void switchAllOff();
    bool placeCourier(std::string_view marker);
    void chooseCamera();
};

inline Areas& areas() {
    return feature<Areas>();
}
