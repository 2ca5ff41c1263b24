#include "town/gps/see_through.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "town/figures/mc_move.h"
#include "town/view/cameras.h"

#include <algorithm>

namespace {

constexpr float faintest = 0.3F;
constexpr float fadePerSecond = 4;

// In the interface's own units.
Rect courierOnScreen() {
    const Camera& camera = *cameras().MainCharacterCamera;
    const PixelSize screen = engine().canvas().size();
    const Rect view = camera.view(screen);
    const auto onScreen = [&](Vec2 place) {
        const Vec2 fromCorner{place.x - view.min.x, view.max.y - place.y};
        return ui().screen().toLayout(fromCorner * static_cast<float>(camera.zoom(screen)));
    };
    const Rect body = courier().MySprite->bounds();
    return Rect::between(onScreen(body.min), onScreen(body.max));
}

} // namespace

void SeeThrough::check(ContentCheck& check) const {
    expectWidget(*this, check);
}

void SeeThrough::lateUpdate() {
    Widget& widget = *object().get<Widget>();
    const bool hidesCourier = widget.localRect().moved(object().position()).overlaps(courierOnScreen());
    const float change = (hidesCourier ? -fadePerSecond : fadePerSecond) * frameTime();
    widget.setAlpha(std::clamp(widget.alpha() + change, faintest, 1.0F));
}
