// A headless engine on a scene of the test's own, baked from its sources, with a way to read back what it draws.
#pragma once

#include "engine/engine.h"
#include "engine/math/rect.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

class DrawnSceneTest : public testing::Test {
protected:
    ~DrawnSceneTest() override;

    // The colours are red, green, blue and yellow, or r, g, b and y in a grid. The scene gets a camera, "eye", at the
    // origin, so that a unit of the world or of the interface is one pixel, counted from the middle of the screen.
    void launch(const std::string& art, const std::string& scene);

    static Object& named(std::string_view name) { return *engine().scene().top().descendant(name); }
    static void runFrame() { engine().step(Engine::Drawing::Skip); }
    // The letter of the colour in the middle of each cell of the area, "." for none, with "/" after each row.
    static std::string shown(const Rect& area, int cellSize);

private:
    std::string folder;
    ComponentRegistry registry;
    std::optional<Engine> running;
};
