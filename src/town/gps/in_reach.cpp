#include "town/gps/in_reach.h"

#include "core/maingame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "town/addresses/street.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/figures/mc_move.h"
#include "town/finds/hidden_item.h"
#include "town/gps/gps_guide.h"

#include <algorithm>
#include <iterator>

namespace {

void addPicture(std::vector<Rect>& pictures, const Object* object) {
    if (!object) return;
    const SpriteRenderer* sprite = object->get<SpriteRenderer>();
    if (sprite && sprite->isEnabled() && object->isActiveInScene()) pictures.push_back(sprite->bounds());
}

// A door is seen by the building it leads into, a house front by its house, a pick-up by what it lies at.
void addThing(std::vector<Rect>& pictures, const Object& thing) {
    addPicture(pictures, &thing);
    addPicture(pictures, thing.parent());
    for (const auto& part : thing.children()) addPicture(pictures, part.get());
}

// A street sign by its post and board alone: the street's houses hang from it too.
void addSign(std::vector<Rect>& pictures, const DHStreetSign& sign) {
    addPicture(pictures, &sign.object());
    if (const SpriteRenderer* picture = sign.picture()) addPicture(pictures, &picture->object());
}

// While a house here is still to be found, the player looks for every street sign.
bool houseSought(const restholder& area) {
    return std::ranges::any_of(area.StreetSigns, [](const DHStreetSign* sign) {
        return std::ranges::any_of(sign->DropOffSpots, [](const DHDropOff* front) { return front->IsAdress; });
    });
}

// The ground before a street's houses that a courier reading them walks along.
constexpr float streetWidth = 48;
constexpr float streetEnds = 16;

// The houses of a street whose sign or houses the courier has read, while he walks past them.
std::vector<Rect> housesBeingRead(const DHStreetSign& street) {
    const auto read = [](const DHDropOff* front) { return front->HasBeenRead; };
    if (!street.HasBeenRead && std::ranges::none_of(street.DropOffSpots, read)) return {};
    std::vector<Rect> houses;
    for (const DHDropOff* front : street.DropOffSpots) addPicture(houses, front->object().parent());
    if (houses.empty()) return {};
    Rect along = houses.front();
    for (const Rect& house : houses) along = along.joined(house);
    along.min -= Vec2{streetEnds, streetWidth};
    along.max.x += streetEnds;
    if (!along.overlaps(courier().MySprite->bounds())) return {};
    return houses;
}

// The player looks for the restaurant whose order waits, until it is picked up.
void addOrdersRestaurant(std::vector<Rect>& pictures, const restholder& plaza) {
    const DeliverOrder* order = game().hascurrentoder ? game().orderToPickUp() : nullptr;
    if (!order || order->restarget < 0 || order->restarget >= std::ssize(restaurantFronts)) return;
    addPicture(pictures, plaza.object().child(restaurantFronts.at(order->restarget)));
}

} // namespace

std::vector<Rect> picturesInReach() {
    std::vector<Rect> pictures;
    const restholder* area = areas().ActiveInterior;
    if (!area) return pictures;
    if (const AreaWarp* door = areaMoves().promptingWarp(); door && game().HasActiveAreaWarp)
        addThing(pictures, door->object());
    const bool sought = houseSought(*area);
    for (const DHStreetSign* sign : area->StreetSigns) {
        if (sought || sign->isInReach()) addSign(pictures, *sign);
        std::ranges::copy(housesBeingRead(*sign), std::back_inserter(pictures));
        for (const DHDropOff* front : sign->DropOffSpots)
            if (front->isInReach()) addThing(pictures, front->object());
    }
    if (game().area.RestPlaza) addOrdersRestaurant(pictures, *area);
    for (const arrivalspot* spot : area->ArrivalSpots)
        if (spot->ReturnToCarClose) addPicture(pictures, &spot->car().object());
    for (const HiddenItem* spot : area->pickUpSpots())
        if (spot->isactive && spot->hasbeenclose) addThing(pictures, spot->object());
    return pictures;
}
