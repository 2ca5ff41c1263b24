/*
 * Compares the panel's rectangle with each picture to be kept in sight, after turning those from
 * world into screen terms, and moves the panel's opacity a little towards faint or full each
 * frame.
 */
#include "town/gps/see_through.h"

#include "engine/engine.h"
#include "engine/ui/widget.h"
#include "town/figures/mc_move.h"
#include "town/gps/in_reach.h"
#include "town/view/cameras.h"

#include <algorithm>

namespace {

constexpr float faintest = 0.3F;
constexpr float fadePerSecond = 4;

std::vector<Rect> keptInSight() {
    std::vector<Rect> pictures = picturesInReach();
    pictures.push_back(courier().MySprite->bounds());
    return pictures;
}

} // namespace

void SeeThrough::check(ContentCheck& check) const {
    expectWidget(*this, check);
}

void SeeThrough::lateUpdate() {
    Widget& widget = *object().get<Widget>();
    const Rect panel = widget.localRect().moved(object().position());
    const Camera& camera = *cameras().MainCharacterCamera;
    const bool hides = std::ranges::any_of(
        keptInSight(), [&](const Rect& picture) { return panel.overlaps(onScreen(camera, picture)); });
    // Scaled by frame time, so the speed doesn't depend on the frame rate: from 1 down to 0.3
    // takes about 0.175 seconds.
    const float change = (hides ? -fadePerSecond : fadePerSecond) * frameTime();
    widget.setAlpha(std::clamp(widget.alpha() + change, faintest, 1.0F));
}
