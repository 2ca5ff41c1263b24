// Dresses a road with more things than the game could keep made at once. The scene describes every thing along the
// road's whole length; only those near the camera are made, and they are let go again once it has passed. After
// `length` units the road comes round again, and it may open anywhere along them. Scene field: `length`.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

class RoadsideScenery : public Component {
public:
    struct Thing {
        // Where it stands along the road, and where the groups around it put it, which its own place counts from.
        Vec2 place;
        Vec2 groupAt;
        DataView description;
    };

    float length() const { return laidLength; }
    // From the start of the road to its end, nearest first.
    const std::vector<Thing>& things() const { return all; }
    // Has the road start that far along its length, so that what stood there stands at the road's start; what was
    // made is let go.
    void openAt(float along);
    // Makes what stands between left and right, in the world, and lets go of the rest. The camera's passing does the
    // same for the stretch that it sees.
    void layBetween(float left, float right);

private:
    struct Laid {
        std::size_t thing;
        int lap;
        Handle<Object> object;
    };

    bool laysChildren(DataView descriptions) override;
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void lateUpdate() override;
    void onEnable() override { arrangedAround.reset(); }
    // A road that is switched off keeps nothing made.
    void onDisable() override { letGoOfAll(); }

    void letGoOfAll();
    void gather(DataView group, Vec2 groupAt);
    static bool isOnlyAPlace(DataView description);
    // Where, in the world, the road's first lap starts.
    float origin() const;
    bool isBetween(const Laid& laid, float left, float right) const;
    void lay(std::size_t thing, int lap);

    DataView descriptions;
    std::vector<Thing> all;
    std::vector<Laid> laid;
    float laidLength = 0;
    float opening = 0;
    std::optional<float> arrangedAround;
};
