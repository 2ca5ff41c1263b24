/*
 * Gives each piece its place in the drawing order and keeps pieces that stand on others in step
 * with them. A slot creates a piece, takes it over through replace, and from then on shows or
 * hides it every frame according to what is beneath. Orders are first set by height or kind, then
 * overridden by the base piece's order where there is one.
 */
#include "town/house/furniture.h"

#include "core/text/texts.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "town/areas/restholder.h"
#include "town/view/sprite_depth.h"

namespace {

constexpr int wallOrder = -31000;
constexpr int rugOrder = -30999;
constexpr int frontOrder = 10000;

// Matches a part of the kind's name, so any kind with the word in its name is treated alike.
bool isKindOf(HouseItemType kind, std::string_view word) {
    return nameOf(kind).find(word) != std::string_view::npos;
}

} // namespace

void HouseCustumObject::configure(Fields& fields) {
    if (!fields.read("uniqueid", uniqueid)) uniqueid = object().name();
    fields.require("MyType", MyType);
    if (!fields.read("MySprite", MySprite)) MySprite = object().get<SpriteRenderer>();
    if (!MySprite) fields.fail("needs a sprite");
    fields.read("ExtraSprites", ExtraSprites);
    fields.read("DoSortExtras", DoSortExtras);
    fields.read("ManualSort", ManualSort);
    fields.read("Cost", Cost);
    fields.read("RequiresExistingObject", RequiresExistingObject);
    // Has to come after MySprite is settled, since that is what it falls back on.
    if (!fields.read("ATarget", ATarget)) ATarget = MySprite;
    fields.read("AnimationFrames", AnimationFrames);
    fields.read("AnimationDelay", AnimationDelay);
}

void HouseCustumObject::check(ContentCheck& check) const {
    texts().checkKey(check, uniqueid);
    texts().checkKey(check, "hob" + std::string(nameOf(MyType)));
}

void HouseCustumObject::onEnable() {
    // DoAnimate reads the first frame at once and divides by their number, so it must not start
    // with none.
    if (!AnimationFrames.empty()) startRoutine(DoAnimate(), "DoAnimate");
}

Routine HouseCustumObject::DoAnimate() {
    for (std::size_t CurrentAFrame = 0;; CurrentAFrame = (CurrentAFrame + 1) % AnimationFrames.size()) {
        ATarget->setSprite(AnimationFrames[CurrentAFrame]);
        // When a frame takes exactly its nominal time, the wait is AnimationDelay in seconds: 0.2
        // gives 0.2. A frame twice as long doubles that wait.
        co_await seconds(AnimationDelay * framesPerSecond * frameTime());
    }
}

// The order by height comes first, and the fixed orders for walls, rugs and doormats then replace
// it. Walls are one lower than rugs.
void HouseCustumObject::sortAs(HouseItemType kind) {
    sortByHeight(*MySprite);
    if (isKindOf(kind, "wall")) MySprite->setOrder(wallOrder);
    if (isKindOf(kind, "rug") || isKindOf(kind, "doormat")) MySprite->setOrder(rugOrder);
}

void HouseCustumObject::DoSort(const restholder& currentarea) {
    sortAs(MyType);
    if (DoSortExtras)
        for (SpriteRenderer* extra : ExtraSprites) extra->setOrder(frontOrder);
    const HouseObjectPlacement* below = currentarea.findSlot(RequiresExistingObject);
    // Comes last and sets the extras too, replacing their front order: on a base with order 40,
    // the piece and its extras all get 41.
    if (below && below->CurrentObject) setOrder(below->CurrentObject->MySprite->order() + 1);
}

void HouseCustumObject::setOrder(int order) {
    MySprite->setOrder(order);
    for (SpriteRenderer* extra : ExtraSprites) extra->setOrder(order);
}

void HouseCustumObject::setShown(bool shown) {
    MySprite->setEnabled(shown);
    for (SpriteRenderer* extra : ExtraSprites) extra->setEnabled(shown);
}

void HouseCustumObject::Colideradjust() {
    colliderHundredsToUnits(object());
}

void HouseObjectPlacement::configure(Fields& fields) {
    fields.require("MyType", MyType);
    fields.read("RequiresExistingObject", RequiresExistingObject);
    fields.read("RequiresTarget", RequiresTarget);
    // Either both are given or neither; one alone fails.
    if ((RequiresExistingObject != HouseItemType::none) != (RequiresTarget != nullptr))
        fields.fail("a slot that stands on another needs both its kind and its object");
}

// A picture on the slot itself only marks its place for whoever lays out the scene.
void HouseObjectPlacement::create() {
    if (auto* marker = object().get<SpriteRenderer>()) marker->setEnabled(false);
}

// A slot that needs no base is always supported. Otherwise the base piece must exist, be active
// and not be a placeholder, so one that is hidden for a preview doesn't count.
bool HouseObjectPlacement::isSupported() const {
    return !RequiresTarget || (base() && base()->object().isActive() && !base()->isPlaceholder());
}

void HouseObjectPlacement::update() {
    if (!RequiresTarget || !CurrentObject) return;
    CurrentObject->setShown(isSupported());
    // Follows the base each frame, as its order may change: base 40 with a ManualSort of 2 gives
    // 43.
    if (isSupported()) CurrentObject->setOrder(base()->MySprite->order() + CurrentObject->ManualSort + 1);
}

// Makes the piece a child of the slot at the slot's position but leaves CurrentObject alone;
// replace does that.
HouseCustumObject& HouseObjectPlacement::setUp(const Template& entry) {
    return *scene().instantiate(entry, object().position(), &object()).get<HouseCustumObject>();
}

// The former piece is discarded for good, so the newcomer must be a different one. Null leaves the
// slot empty.
void HouseObjectPlacement::replace(HouseCustumObject* newcomer) {
    if (CurrentObject) CurrentObject->object().discard();
    CurrentObject = newcomer;
}

// Sorts by the slot's kind, not the piece's. ManualSort is left out here and added by the next
// update.
void HouseObjectPlacement::DoSort() {
    if (!CurrentObject) return;
    CurrentObject->sortAs(MyType);
    if (base()) CurrentObject->setOrder(base()->MySprite->order() + 1);
}
