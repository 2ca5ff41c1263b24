// Looks at the world around its object, always at a whole-number zoom. Of the live cameras, the one enabled last is
// used. Scene fields: `size`, `backgroundColor` and `limits`.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>

class Camera : public Component {
public:
    // Half the height of the view, in units. The zoom is the whole number that comes closest to showing that.
    float orthographicSize() const { return halfHeight; }
    void setOrthographicSize(float size) { halfHeight = size; }

    // The view stays inside these world bounds, and is centred on them along an axis where they are too small for it.
    void setLimits(std::optional<Rect> bounds) { limits = bounds; }

    Color background() const { return backdrop; }
    int zoom(PixelSize screen) const;
    // What it shows of the world on a screen of that size, on whole units.
    Rect view(PixelSize screen) const;

private:
    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    float halfHeight = 120;
    Color backdrop = Color::rgb(0x241b35);
    std::optional<Rect> limits;
};
