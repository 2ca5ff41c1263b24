// The size of the town must not show in the cost of a line cast or of a frame.
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

constexpr float spacing = 40;

struct Wanderer : Component {
    void update() override { object().setLocalPosition(object().localPosition() + Vec2{heading = -heading, 0}); }

    float heading = 1;
};

// A square of props, every tenth of them moving.
Object& addArea(Scene& scene, int props) {
    Object& area = scene.top().addChild("area");
    const int side = static_cast<int>(std::sqrt(props));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            Object& prop = area.addChild("prop");
            prop.setPosition(Vec2{static_cast<float>(column), static_cast<float>(row)} * spacing);
            prop.add<BoxCollider>(Vec2{}, Vec2{16, 16}, Collider::defaultLayer);
            prop.add<SpriteRenderer>();
            if (column % 10 == 0) prop.add<Wanderer>();
        }
    }
    return area;
}

void lineCastAmongColliders(benchmark::State& state) {
    const SpriteAtlas sprites;
    Scene scene(sprites);
    const int count = static_cast<int>(state.range());
    addArea(scene, count);
    const float extent = std::sqrt(static_cast<float>(count)) * spacing;
    // As many places in the small square as in the large, or the processor would learn the small one's by heart.
    Random random(1);
    std::array<Vec2, 1 << 14> places;
    for (Vec2& place : places) place = {random.range(0.0F, extent), random.range(0.0F, extent)};
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Vec2 from = places[next++ % places.size()];
        benchmark::DoNotOptimize(scene.physics().lineCast(from, from + Vec2{6, 0}, ~LayerMask{}));
    }
}
BENCHMARK(lineCastAmongColliders)->Arg(100)->Arg(10'000);

void frameWithAreasSwitchedOff(benchmark::State& state) {
    const SpriteAtlas sprites;
    Scene scene(sprites);
    addArea(scene, 900);
    for (int i = 0; i < state.range(); ++i) addArea(scene, 900).setActive(false);
    for ([[maybe_unused]] auto iteration : state) {
        scene.beginFrame();
        scene.runFixedSteps();
        scene.runFrameSteps();
        scene.endFrame();
    }
}
BENCHMARK(frameWithAreasSwitchedOff)->Arg(0)->Arg(30);

} // namespace
