// The whole game, with a panel of a test's own making in front of everything else.
#pragma once

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"

class PageTest : public GameTest {
protected:
    static constexpr int inFront = 1000;

    void SetUp() override {
        launch();
        root = &engine().scene().top().addChild("test");
        root->add<Panel>(inFront);
    }

    static Object& addWidget(Object& parent, const std::string& name, Vec2 at = {}, Vec2 size = {100, 100}) {
        Object& object = parent.addChild(name);
        object.setLocalPosition(at);
        object.add<Widget>().setSize(size);
        return object;
    }

    // Its name is noted in `clicks` whenever it is clicked.
    Object& addButton(Object& parent, const std::string& name, Vec2 at = {}) {
        Object& object = addWidget(parent, name, at);
        object.add<Button>().clicked.connect([this, name] { clicks.push_back(name); });
        return object;
    }

    void clickAt(Vec2 point) { test().player().click(ui().screen().toPixels(point)); }

    Object* root = nullptr;
    std::vector<std::string> clicks;
};
