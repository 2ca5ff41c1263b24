// The live renderers and cameras of a scene, and the drawing of the one through the other. Only what is near the view
// is looked at.
#pragma once

#include "engine/math/color.h"
#include "engine/math/spatial_grid.h"

class Camera;
class Canvas;
class Renderer;

class Stage {
public:
    // The camera in use, or null.
    const Camera* camera() const { return cameras.empty() ? nullptr : cameras.back(); }

    // Fills the screen with what that camera sees.
    void draw(Canvas& canvas) const;
    // Fills the screen with any area, given on whole units.
    void drawArea(Canvas& canvas, const Rect& area, int zoom, Color background, Vec2 drift = {}) const;

private:
    friend class Camera;
    friend class Renderer;

    static constexpr float cellSize = 128;

    SpatialGrid<const Renderer*> renderers{cellSize};
    std::vector<const Camera*> cameras;
};
