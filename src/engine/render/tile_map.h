// A grid of ground tiles in one or more layers, whose top left corner is at the object's position. Its solid cells
// become a collider on the same object, which stays when the map itself is hidden. The bake writes its fields from a
// block of characters; `wrap` repeats the whole grid to the right.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <vector>

class TileMap : public Renderer {
public:
    static constexpr int tileSize = 16;

    Rect reach() const override;
    // The bottom tile of the cell at that point, the ground itself under what is drawn over it; null off the map or
    // where it has none.
    const Sprite* groundAt(Vec2 point) const;

private:
    using Layer = std::vector<std::uint16_t>; // row by row; 0 is no tile, n is sprite n - 1

    void configure(Fields& fields) override;
    void create() override;
    void draw(const View& view) const override;
    Layer parseLayer(std::string_view text, Fields& fields) const;
    std::vector<Rect> solidBoxes() const;

    std::vector<const Sprite*> sprites;
    std::vector<Layer> layers;
    std::string solid;
    int columns = 1;
    int rows = 0;
    int wrap = 1;
    int solidLayer = 0;
};
