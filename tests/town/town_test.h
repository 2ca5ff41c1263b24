// A game past its story scenes, with the courier free to walk.
#pragma once

#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"

class TownTest : public GameTest {
protected:
    // Far from every area, so nothing is there but what a test puts there.
    static constexpr Vec2 emptyLand{-2000, 2000};

    void beginFreely() {
        begin();
        save().StoryLevel = 4;
        courier().LockMovement = false;
    }

    void enter(std::string_view area, std::string_view marker) {
        areas().SetInteriorActive(area, true, marker);
        step(2);
    }

    void standAt(Vec2 place) {
        courier().GivePosition(place);
        step(2);
    }

    static void buildWall(Vec2 center, Vec2 size) {
        engine().scene().top().addChild("wall").add<BoxCollider>(center, size, Collider::defaultLayer);
    }

    // Someone from a restaurant, taken out of it and stood there.
    static idlechar& bringSomeone(Vec2 place) {
        idlechar& someone = *areas().find("Plaza0_dp")->MyIdleChars.at(0);
        someone.object().setParent(nullptr);
        someone.object().setPosition(place);
        someone.CanWander = false;
        someone.TryActivate(true);
        return someone;
    }
};
