// A door, an exit, a restaurant's pickup counter, or just a named place in an area. When the courier comes within range
// it asks for its prompt; one that the courier lands on stays quiet until the courier has once stepped away.
#pragma once

#include "core/animation/move_direction.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

struct DeliverOrder;

struct areawarpdivider {
    int reqhouselevel = 0;

    void configure(Fields& fields);
};

class AreaWarp : public Component {
public:
    // By default its object's name, an underscore and its parent's.
    std::string idname;
    float DistanceTest = 0.25F;
    // The key of the prompt's text.
    std::string displaytext;
    bool MarkerOnly = false;
    std::string TargetArea;
    std::string TargetMarker;
    // For the courier who lands here.
    MoveDirection FaceDirection = MoveDirection::down;
    bool isFoodPickup = false;
    std::string restcodename;
    // The prompt shows, but the way is shut.
    bool BlockEntrance = false;

    Vec2 position() const { return object().position(); }

    // Its area was switched on.
    void SetActive();
    bool worksAtHouseLevel(int level) const;
    // The order whose bag stands on this counter, or null.
    DeliverOrder* waitingOrder() const;
    void hideBag() const;
    void playSounds();

    // For laying out scenes.
    void NewRestAdjust();

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void update() override;
    void showBag();

    Handle<SpriteRenderer> PickupFoodBag;
    int ActivateSound = -1;
    // 0 adds footsteps.
    int ActivateSound2 = -1;
    // Only the first counts.
    std::vector<areawarpdivider> MyDividers;

    bool istarget = false;
    bool initialload = false;
    int mmhouselevel = 0;
};

const char* foodBagSprite(std::string_view restcodename, int itemcount);
