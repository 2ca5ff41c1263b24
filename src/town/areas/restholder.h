// One area of the town: a room, a plaza, a road or a neighbourhood. It sits on the area's root object and knows what
// the area holds. Every area exists for the whole run; `Areas` keeps exactly one of them switched on.
#pragma once

#include "core/play_state.h"
#include "core/records/house_custum.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

class AreaWarp;
class arrivalspot;
class DHDropOff;
class DHStreetSign;
class HiddenItem;
class forsalesign;
class HouseObjectPlacement;
class idlechar;

class restholder : public Component, public AreaTraits {
public:
    Handle<Camera> MyCamera;
    bool UseOwnCamera = false;
    // Coming here counts toward the rewards for getting about.
    bool VisitArea = false;
    // On a road: the height that the camera keeps.
    Handle<Object> drivingYPosition;
    HouseCustumId HomeCustumId = HouseCustumId::None;

    // All in the order of the scene.
    std::vector<Handle<AreaWarp>> Positions;
    std::vector<Handle<idlechar>> MyIdleChars;
    std::vector<Handle<DHStreetSign>> StreetSigns;
    std::vector<Handle<arrivalspot>> ArrivalSpots;
    std::vector<Handle<HiddenItem>> HiddenSpots;
    std::vector<Handle<HiddenItem>> BonusATMSpot;
    std::vector<Handle<HiddenItem>> BonusMailboxSpot;
    std::vector<Handle<forsalesign>> LandForSale;
    std::vector<Handle<HouseObjectPlacement>> HousePlacements;
    // The kind of each of those slots.
    std::vector<HouseItemType> MyHouseObjects;

    // Where the run's car is parked, and the houses of the run's first and second order.
    Handle<arrivalspot> OrderArrival;
    Handle<DHDropOff> DropOff1;
    Handle<DHDropOff> DropOff2;

    void TurnOn();
    void TurnOff();
    // Makes the sale signs follow who owns the land.
    void Refreshland();

    // By object name, and by `idname`. Null when there is none.
    AreaWarp* findMarker(std::string_view objectName) const;
    AreaWarp* findWarp(std::string_view idname) const;
    // The first furniture slot of that kind, or null.
    HouseObjectPlacement* findSlot(HouseItemType kind) const;
    // What cameras may show of it: the scene's `limits`, or else its tile maps.
    std::optional<Rect> bounds() const;
    // The hidden spots, then the bonus spots.
    std::vector<Handle<HiddenItem>> pickUpSpots() const;

    // Empties every parking spot, then parks that car, if one is named, in any of them.
    void FindArrivalSpot(std::string_view sp);
    // Numbers the streets and draws the house of the order being delivered.
    void BuildStreets();
    // Draws another house for the second order.
    void BuildSecondDrop();

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void findCamera();
    void collectPickUpSpots();
    DHDropOff* drawTargetHouse();

    std::optional<Rect> limits;
};

// Marks the root of a restaurant plaza.
class PlazaHolder : public Component {};

// Marks a restaurant's prop, for whoever lays out the scene.
class newresprop : public Component {};
