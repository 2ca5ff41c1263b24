#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <span>

namespace {

// Enough to tell what is behind, and little enough for what is in front still to be what it is.
constexpr float showThroughOpacity = 0.5F;

// Whether anything drawn after it reaches over it. Uncovered, it is left as it is rather than drawn over itself.
bool isCovered(std::span<const Renderer* const> drawnAfter, const Rect& body) {
    return std::ranges::any_of(drawnAfter, [&](const Renderer* other) { return other->reach().overlaps(body); });
}

} // namespace

void Stage::draw(Canvas& canvas) const {
    const Camera* eye = camera();
    if (!eye) return canvas.clear(Color::rgb(0));
    const Vec2 position = eye->object().position();
    drawArea(canvas, eye->view(canvas.size()), eye->zoom(canvas.size()), eye->background(),
             position - snapToUnit(position));
}

void Stage::drawArea(Canvas& canvas, const Rect& area, int zoom, Color background, Vec2 drift) const {
    std::vector<const Renderer*> seen;
    renderers.forEachNear(area, [&](const Renderer* renderer, const Rect&) { seen.push_back(renderer); });
    std::sort(seen.begin(), seen.end(), [](const Renderer* a, const Renderer* b) {
        return std::pair(a->order(), a->serial()) < std::pair(b->order(), b->serial());
    });

    canvas.beginZoomed({static_cast<int>(area.size().x), static_cast<int>(area.size().y)});
    canvas.clear(background);
    const View view{canvas, area, drift};
    for (const Renderer* renderer : seen) renderer->draw(view);
    const View faint{canvas, area, drift, showThroughOpacity};
    for (auto it = seen.begin(); it != seen.end(); ++it)
        if ((*it)->showsThrough() && isCovered({it + 1, seen.end()}, (*it)->reach())) (*it)->draw(faint);
    canvas.endZoomed(zoom);
}
