/*
 * Holds what belongs to one area and answers searches in it. create gathers warps, parking spots,
 * plots, furniture slots and pickup spots from the object's tree once and adds the area to Areas;
 * later calls work on those lists. TurnOn and TurnOff are driven by Areas::SetInteriorActive. For
 * deliveries, BuildStreets must run before BuildSecondDrop, which relies on the streets and on the
 * first target house.
 */
#include "town/areas/restholder.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "core/util/shuffle.h"
#include "engine/platform/random.h"
#include "engine/render/tile_map.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "town/addresses/street.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/figures/idlechar.h"
#include "town/finds/hidden_item.h"
#include "town/house/furniture.h"
#include "town/plots/forsalesign.h"

#include <numeric>

namespace {

// Each street takes a block of its own, so this is also the largest number of streets that check
// accepts.
constexpr std::size_t addressBlocks = 45;

} // namespace

void restholder::configure(Fields& fields) {
    fields.read("MyCamera", MyCamera);
    fields.read("UseOwnCamera", UseOwnCamera);
    fields.read("isMCHouse", isMCHouse);
    fields.read("CanOrder", CanOrder);
    fields.read("CanCustum", CanCustum);
    fields.read("VisitArea", VisitArea);
    fields.read("DrivingArea", DrivingArea);
    fields.read("RestPlaza", RestPlaza);
    fields.read("NHDropOff", NHDropOff);
    fields.read("RestaurantInterior", RestaurantInterior);
    fields.read("MainNHZone", MainNHZone);
    fields.read("restcodename", restcodename);
    fields.read("drivingYPosition", drivingYPosition);
    fields.read("NameId", NameId);
    fields.read("HomeCustumId", HomeCustumId);
    fields.read("limits", limits);
}

void restholder::check(ContentCheck& check) const {
    texts().checkKey(check, NameId);
    if ((RestPlaza || NHDropOff) && ArrivalSpots.empty()) check.report("this area needs a parking spot");
    // drawTargetHouse repeats until it finds an unmarked house, so a second drop needs a second
    // house. More than 45 streets would run out of blocks.
    if (NHDropOff && (StreetSigns.size() > addressBlocks || object().collectEvenInactive<DHDropOff>().size() < 2))
        check.report("a customers' neighbourhood has at least two houses and at most 45 streets");
}

void restholder::create() {
    // Set first, because findCamera logs it and Areas finds the area by it.
    name = object().name();
    findCamera();
    Positions = handlesTo(object().collect<AreaWarp>());
    MyIdleChars = handlesTo(object().collect<idlechar>());
    areas().AllInteriors.emplace_back(this);
    StreetSigns = handlesTo(object().collect<DHStreetSign>());
    ArrivalSpots = handlesTo(object().collect<arrivalspot>());
    LandForSale = handlesTo(object().collect<forsalesign>());
    HousePlacements = handlesTo(object().collect<HouseObjectPlacement>());
    // Filled in the order of HousePlacements, so the same index means the same slot in both lists.
    for (const HouseObjectPlacement* slot : HousePlacements) MyHouseObjects.push_back(slot->MyType);
    collectPickUpSpots();
}

void restholder::collectPickUpSpots() {
    for (HiddenItem* spot : object().collect<HiddenItem>()) {
        // Spots without a code are the ordinary ones. A code other than the two bonus codes puts
        // the spot in none of these lists.
        if (spot->OtherCodeName.empty()) HiddenSpots.emplace_back(spot);
        if (spot->OtherCodeName == SpotCode::BonusCashMachine) BonusATMSpot.emplace_back(spot);
        if (spot->OtherCodeName == SpotCode::BonusMailbox) BonusMailboxSpot.emplace_back(spot);
    }
}

std::vector<Handle<HiddenItem>> restholder::pickUpSpots() const {
    std::vector<Handle<HiddenItem>> spots = HiddenSpots;
    // Ordinary spots come first, then cash machines, then mailboxes: 3, 1 and 1 give a list of 5.
    for (const auto* bonus : {&BonusATMSpot, &BonusMailboxSpot})
        spots.insert(spots.end(), bonus->begin(), bonus->end());
    return spots;
}

void restholder::findCamera() {
    const std::vector<Camera*> found = object().collect<Camera>();
    // A camera named in the scene wins over the first one found under the object.
    if (!MyCamera && !found.empty()) MyCamera = found.front();
    if (MyCamera) return;
    if (UseOwnCamera) DevelopmentLog(name + " use own camera but no camera", LogLevel::Always);
    // Areas::chooseCamera dereferences MyCamera when this flag is set, so it must not stay true
    // without a camera.
    UseOwnCamera = false;
}

void restholder::TurnOn() {
    object().setActive(true);
    // Also runs when the area that is already on is chosen again, so its warps stay quiet once
    // more until the courier has stepped out of their range.
    for (AreaWarp* warp : Positions) warp->SetActive();
    for (idlechar* character : MyIdleChars) character->TryActivate(false);
    Refreshland();
}

void restholder::Refreshland() {
    for (forsalesign* plot : LandForSale) plot->UpdateStatus();
}

void restholder::TurnOff() {
    object().setActive(false);
}

// Compares the object's name, which is how a TargetMarker refers to its landing place. findWarp
// compares idname instead, and the two can differ for the same warp.
AreaWarp* restholder::findMarker(std::string_view objectName) const {
    for (AreaWarp* warp : Positions)
        if (warp->object().name() == objectName) return warp;
    return nullptr;
}

AreaWarp* restholder::findWarp(std::string_view idname) const {
    for (AreaWarp* warp : Positions)
        if (warp->idname == idname) return warp;
    return nullptr;
}

HouseObjectPlacement* restholder::findSlot(HouseItemType kind) const {
    for (HouseObjectPlacement* slot : HousePlacements)
        if (slot->MyType == kind) return slot;
    return nullptr;
}

std::optional<Rect> restholder::bounds() const {
    // Set limits are relative to the area's object and replace the tile maps altogether.
    if (limits) return limits->moved(object().position());
    // Grows to take in each enabled tile map. The first is joined with itself, and with none the
    // result stays empty.
    std::optional<Rect> covered;
    for (const TileMap* map : object().collect<TileMap>())
        if (map->isEnabled()) covered = map->reach().joined(covered.value_or(map->reach()));
    return covered;
}

void restholder::FindArrivalSpot(std::string_view sp) {
    for (arrivalspot* spot : ArrivalSpots) spot->TurnOff();
    // An empty id, or an area without spots, leaves OrderArrival as it was.
    if (sp.empty() || ArrivalSpots.empty()) return;
    OrderArrival = chance().pick(ArrivalSpots);
    OrderArrival->TurnOn(sp);
}

void restholder::BuildStreets() {
    Shuffle(StreetSigns, chance());
    std::vector<int> freeBlocks(addressBlocks);
    std::iota(freeBlocks.begin(), freeBlocks.end(), 0);
    for (DHStreetSign* sign : StreetSigns) {
        // Drawn without repeats: if 7 comes up, the street starts at 7 times blockSize and 44
        // blocks remain for the others.
        const int block = chance().pick(freeBlocks);
        std::erase(freeBlocks, block);
        sign->CreateStreet(block * DHStreetSign::blockSize, chance());
    }
    // Only after the loop, since the draw may land on any street and reads the house's address.
    DropOff1 = drawTargetHouse();
}

void restholder::BuildSecondDrop() {
    // The first house must still be marked during this draw, or it could be chosen twice; its mark
    // is removed afterwards. The address goes to the active order, so the second order has to be
    // active by now.
    DropOff2 = drawTargetHouse();
    DropOff1->IsAdress = false;
}

// Never a house that is a target already.
DHDropOff* restholder::drawTargetHouse() {
    // A street is drawn first and then one of its houses, so with streets of 2 and 10 houses, each
    // house on the short one comes up more often. At least one house must be unmarked or the loop
    // won't end.
    DHDropOff* house = nullptr;
    while (!house || house->IsAdress) house = chance().pick(chance().pick(StreetSigns)->DropOffSpots);
    house->IsAdress = true;
    if (DeliverOrder* order = game().activeOrder())
        order->DeliveryAddress = texts().FindText("dhaddress", "%value", house->MyAddress);
    return house;
}
