/*
 * Casts lines through small scenes of box colliders and checks which object each one meets first.
 * The casts follow directly on the changes with no frame run between, so the physics must take in
 * moves and switches by itself.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/test_scene.h"

namespace {

constexpr LayerMask walls = 1 << 8;

class LineCasts : public SceneTest {
protected:
    Object& addBox(Object& parent, Vec2 center, int layer = 8) {
        Object& box = parent.addChild("box");
        box.setPosition(center);
        box.add<BoxCollider>(Vec2{}, Vec2{10, 10}, layer);
        return box;
    }

    Object* cast(Vec2 from, Vec2 to) { return scene.physics().lineCast(from, to, walls); }

    Object& area = addRoot();
};

TEST_F(LineCasts, HitTheNearestBoxOfTheirLayerAlsoFromInside) {
    Object& far = addBox(area, {200, 0});
    Object& near = addBox(area, {-64, 0});
    // Nearer to the start of the first cast than any other box, but on layer 9, which the mask of
    // bit 8 leaves out.
    addBox(area, {-100, 0}, 9);
    EXPECT_EQ(cast({-150, 0}, {300, 0}), &near);
    EXPECT_EQ(cast({300, 0}, {-150, 0}), &far);
    EXPECT_EQ(cast({201, 1}, {202, 1}), &far);
    // The box covers x 195 to 205 and y -5 to 5. The line reaches y 5 at x 190 and is at y 10 by x
    // 195, so only the rectangle round the line overlaps the box.
    EXPECT_EQ(cast({185, 0}, {200, 15}), nullptr) << "passes the corner";
}

TEST_F(LineCasts, SeeMovesAndSwitchesAtOnce) {
    Object& box = addBox(area, {0, 0});
    area.setPosition({1000, 0});
    EXPECT_EQ(cast({0, 0}, {1, 0}), nullptr);
    EXPECT_EQ(cast({1000, 0}, {1001, 0}), &box);

    area.setActive(false);
    EXPECT_EQ(cast({1000, 0}, {1001, 0}), nullptr);
    // Moved while switched off, so the box must turn up at the new place once it is on again.
    area.setPosition({2000, 0});
    area.setActive(true);
    EXPECT_EQ(cast({2000, 0}, {2001, 0}), &box);

    box.get<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(cast({2000, 0}, {2001, 0}), nullptr);
}

} // namespace
