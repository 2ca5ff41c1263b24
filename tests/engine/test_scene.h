// A scene without an engine round it, and a component that does whatever a test asks of it.
#pragma once

#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <functional>

class SceneTest : public testing::Test {
protected:
    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            scene.beginFrame();
            scene.runFixedSteps();
            scene.runFrameSteps();
            scene.endFrame();
        }
    }

    Object& addRoot(const char* name = "root") { return scene.top().addChild(name); }

    SpriteAtlas noSprites;
    Scene scene{noSprites};
};

struct Puppet : Component {
    std::function<void()> everyFrame = [] {};

    void update() override { everyFrame(); }
};
