/*
 * Keeps a pool of effects and starts an idle one at the position of a given object, so that
 * several can play at once.
 */
#include "delivery/games/sparkles.h"

#include "engine/scene/fields.h"
#include "interface/effects/uianimation.h"

namespace {

constexpr float sparkleScale = 4;

} // namespace

void AddSpecialEffect(const std::vector<Handle<uianimation>>& source, Vec2 position, float scale) {
    // Returning at the first idle effect keeps the others free for later calls.
    for (uianimation* effect : source)
        if (!effect->isPlaying()) return effect->PlayOnce(position, scale);
}

void Sparkles::configure(Fields& fields) {
    fields.require("SpecialEffectSparkle", SpecialEffectSparkle);
}

void Sparkles::playAt(const Object& place) const {
    AddSpecialEffect(SpecialEffectSparkle, place.position(), sparkleScale);
}
