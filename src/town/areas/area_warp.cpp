/*
 * Watches the courier's distance to a warp and asks AreaMoves to show or hide its prompt.
 * restholder::TurnOn calls SetActive on each warp of the area, which clears the two range flags
 * and notes the house level; update then works from those until the next switch. The prompt is
 * shared through game().HasActiveAreaWarp, so a warp can ask only while none is up. A pickup
 * counter also compares its restaurant with the order to pick up next, and shows a bag sized to
 * that order.
 */
#include "town/areas/area_warp.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "town/areas/area_moves.h"
#include "town/areas/areas.h"
#include "town/figures/mc_move.h"
#include "town/view/sprite_depth.h"

// The pizza bag ignores the count. For other restaurants 6 items give the small bag, 7 to 14 the
// medium one and 15 the large one.
const char* foodBagSprite(std::string_view restcodename, int itemcount) {
    constexpr int fewestMedium = 7;
    constexpr int fewestLarge = 15;
    if (restcodename == "dp") return "foodbag_pizza";
    if (itemcount < fewestMedium) return "foodbag_small";
    return itemcount < fewestLarge ? "foodbag_medium" : "foodbag_large";
}

void areawarpdivider::configure(Fields& fields) {
    fields.require("reqhouselevel", reqhouselevel);
}

void AreaWarp::configure(Fields& fields) {
    fields.read("idname", idname);
    fields.read("DistanceTest", DistanceTest);
    fields.read("displaytext", displaytext);
    fields.read("MarkerOnly", MarkerOnly);
    fields.read("TargetArea", TargetArea);
    fields.read("TargetMarker", TargetMarker);
    fields.read("FaceDirection", FaceDirection);
    fields.read("isFoodPickup", isFoodPickup);
    fields.read("restcodename", restcodename);
    fields.read("PickupFoodBag", PickupFoodBag);
    fields.read("BlockEntrance", BlockEntrance);
    fields.read("ActivateSound", ActivateSound);
    fields.read("ActivateSound2", ActivateSound2);
    fields.read("MyDividers", MyDividers);
}

void AreaWarp::check(ContentCheck& check) const {
    texts().checkKey(check, displaytext);
    if (ActivateSound >= 0) sounds().checkId(check, ActivateSound);
    if (MarkerOnly) return;
    if (const auto* own = object().getAbove<restholder>(); own && own->findWarp(idname) != this)
        check.report("another warp of this area has the id \"" + idname + "\"");
    // goThrough turns back at a blocked warp, so its target is not checked.
    if (isFoodPickup || BlockEntrance) return;
    const restholder* target = areas().find(TargetArea);
    check.expect(target != nullptr, "area", TargetArea);
    if (target) check.expect(target->findMarker(TargetMarker) != nullptr, "marker", TargetMarker);
}

void AreaWarp::create() {
    // An object called Door under Plaza becomes Door_Plaza; without a parent it is Door_, so the
    // id is never left empty.
    if (idname.empty()) idname = object().name() + "_" + (object().parent() ? object().parent()->name() : "");
    if (auto* sprite = object().get<SpriteRenderer>()) sprite->setEnabled(false);
}

void AreaWarp::SetActive() {
    istarget = false;
    initialload = false;
    // Noted once per switch: a level gained while the area is on changes which warps work only
    // after the next SetActive.
    mmhouselevel = save().HouseLevel;
    if (PickupFoodBag) showBag();
}

bool AreaWarp::worksAtHouseLevel(int level) const {
    // The level must match exactly. A divider of 2 works at level 2 but not at 1 or 3, and a warp
    // without dividers works at all levels.
    return MyDividers.empty() || MyDividers.front().reqhouselevel == level;
}

DeliverOrder* AreaWarp::waitingOrder() const {
    DeliverOrder* order = game().orderToPickUp();
    return isFoodPickup && order && order->restcodename == restcodename ? order : nullptr;
}

void AreaWarp::showBag() {
    DeliverOrder* order = waitingOrder();
    PickupFoodBag->setEnabled(order != nullptr);
    if (!order) return;
    // The sprite's name is kept in the order as well as shown on the counter.
    order->FoodSprite = foodBagSprite(restcodename, order->itemcount);
    PickupFoodBag->setSprite(order->FoodSprite);
}

void AreaWarp::hideBag() const {
    if (PickupFoodBag) PickupFoodBag->setEnabled(false);
}

void AreaWarp::update() {
    // A plain marker is never a prompt, and neither is a warp meant for another house level.
    if (MarkerOnly || !worksAtHouseLevel(mmhouselevel)) return;
    const double away = courier().distanceTo(object());
    if (!initialload) {
        // With a range of 0.25, a courier who lands at 0.1 gets no prompt. Reaching 0.3 arms the
        // warp, and coming back to 0.2 shows it. At exactly 0.25 nothing changes.
        initialload = away > DistanceTest;
    } else if (game().HasActiveAreaWarp && istarget && away > DistanceTest) {
        istarget = false;
        // istarget can be set although SetActiveAreaWarp refused the request, so only the warp
        // that owns the prompt may take it down.
        if (areaMoves().promptingWarp() == this) areaMoves().HideAreaWarp();
    } else if (!game().HasActiveAreaWarp && !istarget && away < DistanceTest) {
        istarget = true;
        areaMoves().SetActiveAreaWarp(*this);
    }
}

void AreaWarp::playSounds() {
    constexpr float firstStep = 0.25F;
    constexpr float betweenSteps = 0.35F;
    // The number comes from the scene, so both ends are checked before the cast; the default of -1
    // means no sound.
    if (ActivateSound >= 0 && ActivateSound < soundCount) sounds().PlayUISound(static_cast<Sound>(ActivateSound));
    if (ActivateSound2 != 0) return;
    const std::vector steps{Sound::Footstep1, Sound::Footstep2, Sound::Footstep3, Sound::Footstep4};
    sounds().startRoutine(sounds().PlayUISoundList(steps, firstStep, betweenSteps, false));
}

void AreaWarp::NewRestAdjust() {
    // Each call multiplies again: 0.25 becomes 25, and a second call would make it 2500.
    DistanceTest *= 100;
    hundredsToUnits(object());
    object().setLocalScale(object().localScale() * 100);
}
