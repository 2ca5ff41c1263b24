// Boxes that line casts can hit, all on one layer. They follow their object and count only while the collider is live.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <vector>

// Bit n stands for layer n.
using LayerMask = std::uint32_t;

class Collider : public Component {
public:
    static constexpr int defaultLayer = 8;

    struct Shape {
        Rect local;
        Rect world;
    };

    Collider() = default;
    // The boxes are measured from the object's position.
    Collider(const std::vector<Rect>& boxes, int onLayer);

    int layer() const { return layerIndex; }
    LayerMask mask() const { return LayerMask{1} << layerIndex; }

protected:
    void configure(Fields& fields) override;
    void setBoxes(const std::vector<Rect>& boxes);
    Rect toWorld(const Rect& local) const;

private:
    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    std::vector<Shape> shapes;
    int layerIndex = defaultLayer;
};
