// One piece of food in the catch game. It hangs at the top for a second, faded, as a warning, and then falls straight
// down: into the bag, or onto the floor, where it fades again. It shows any of the scene's `PossibleIcons`.
#pragma once

#include "engine/scene/object.h"

class Image;

class freshv2itemdrop : public Component {
public:
    // Food falls, and the bag moves, at most this far to either side of the middle.
    static constexpr int fieldHalfWidth = 350;
    // The bag takes what is lower than this and less than its reach to either side.
    static constexpr float catchHeight = -120;
    static constexpr float bagReach = 50;

    // Ignored while it is still on its way.
    void TurnOn();
    void Hide();
    void ExamplePlacement();

    // It hangs or falls, and can still be caught.
    bool isComing() const { return IsActive && !landed; }

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override { Hide(); }

    void appear(float x, const std::string& icon, float alpha);
    Routine ActiveCor();
    bool isInBag() const;

    Handle<Image> mysprite;
    std::vector<std::string> PossibleIcons;
    bool IsActive = false;
    bool landed = false;
};
