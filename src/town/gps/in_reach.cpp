#include "town/gps/in_reach.h"

#include "core/maingame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "town/addresses/street.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/finds/hidden_item.h"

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
    addPicture(pictures, sign.object().child("sign"));
}

} // namespace

std::vector<Rect> picturesInReach() {
    std::vector<Rect> pictures;
    const restholder* area = areas().ActiveInterior;
    if (!area) return pictures;
    if (const AreaWarp* door = areaMoves().promptingWarp(); door && game().HasActiveAreaWarp)
        addThing(pictures, door->object());
    for (const DHStreetSign* sign : area->StreetSigns) {
        if (sign->isInReach()) addSign(pictures, *sign);
        for (const DHDropOff* front : sign->DropOffSpots)
            if (front->isInReach()) addThing(pictures, front->object());
    }
    for (const arrivalspot* spot : area->ArrivalSpots)
        if (spot->ReturnToCarClose) addPicture(pictures, &spot->car().object());
    for (const HiddenItem* spot : area->pickUpSpots())
        if (spot->isactive && spot->hasbeenclose) addThing(pictures, spot->object());
    return pictures;
}
