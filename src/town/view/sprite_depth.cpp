/*
 * Derives a sprite's draw order from the bottom edge of its bounds, and cuts positions to whole
 * units. AutoSpriteSort does both in SortNow: when enabled outside the title screen, at start if
 * asked, and every frame through a ContinuousSort added to its object.
 */
#include "town/view/sprite_depth.h"

#include "core/util/debug_log.h"
#include "core/values.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/canvas.h"
#include "engine/scene/fields.h"

#include <cmath>

namespace {

constexpr float hundred = 100;

bool isTitleScreen() {
    return values.GameState == gamestate::titlescreen;
}

// A component of its own, so that the thousands of sprites that never move cost nothing per frame.
class ContinuousSort : public Component {
public:
    explicit ContinuousSort(AutoSpriteSort& sorter) : owner(&sorter) {}

private:
    void update() override {
        // Asked anew each frame, so clearing ContinueSort or disabling the owner pauses the
        // sorting.
        if (owner->isEnabled() && owner->ContinueSort && !isTitleScreen()) owner->SortNow();
    }

    Handle<AutoSpriteSort> owner;
};

} // namespace

int SpriteSort(const SpriteRenderer& source) {
    // A bottom edge at -12.7 gives order 12 and one at 30 gives -30, so the lower sprite is in
    // front.
    return static_cast<int>(-source.bounds().min.y);
}

void sortByHeight(SpriteRenderer& sprite) {
    sprite.setOrder(SpriteSort(sprite));
}

Vec2 PixelFixT(Vec2 source) {
    return {std::trunc(source.x), std::trunc(source.y)};
}

void PixelFix(SpriteRenderer& source) {
    source.object().setLocalPosition(PixelFixT(source.object().localPosition()));
}

float RoundToNearestPixel(float units, float viewHeight) {
    const float pixelsPerUnit = static_cast<float>(engine().canvas().size().height) / viewHeight;
    // On a canvas 720 high, the default view has 300 pixels to the unit: 0.004 units are 1.2
    // pixels and become 1 pixel, about 0.0033 units.
    return std::nearbyint(units * pixelsPerUnit) / pixelsPerUnit;
}

void hundredsToUnits(Object& object) {
    // Scaled first and cut afterwards: (0.5, -1.255) becomes (50, -125).
    object.setLocalPosition(PixelFixT(object.localPosition() * hundred));
}

void colliderHundredsToUnits(Object& object) {
    if (auto* box = object.get<BoxCollider>()) box->setBox(box->offset() * hundred, box->size() * hundred);
}

void AutoSpriteSort::configure(Fields& fields) {
    fields.read("ContinueSort", ContinueSort);
    fields.read("ManualAdjust", ManualAdjust);
    fields.read("SortAtStart", SortAtStart);
    fields.read("ForceToOrder", ForceToOrder);
}

void AutoSpriteSort::start() {
    if (SortAtStart) SortNow();
    if (ContinueSort) object().add<ContinuousSort>(*this);
}

void AutoSpriteSort::onEnable() {
    if (!isTitleScreen()) SortNow();
}

void AutoSpriteSort::SortNow() {
    // A call that has no sprite yet only looks for one. Order and position are set from the next
    // call on.
    if (!MySprite) {
        FindSprite();
        if (!MySprite) DevelopmentLog(object().name(), LogLevel::Always);
        return;
    }
    // A forced order is used as it is, without ManualAdjust.
    MySprite->setOrder(ForceToOrder == noForcedOrder ? SpriteSort(*MySprite) + ManualAdjust : ForceToOrder);
    if (const Vec2 whole = PixelFixT(object().position()); whole != object().position()) object().setPosition(whole);
}

void AutoSpriteSort::FindSprite() {
    MySprite = object().get<SpriteRenderer>();
}
