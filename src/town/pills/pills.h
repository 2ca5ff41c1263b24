// The pharmacy's four pills. Walking up to one explains it; taking it makes it the active pill, whose small bonus lasts
// until another is taken, and clears the stand until the courier next comes into the neighbourhood.
#pragma once

#include "core/feature.h"
#include "core/records/game_item.h"
#include "engine/render/sprite_renderer.h"

class pharmpill : public Component {
public:
    // It is on the stand, and the courier is in its range.
    bool isactive = false;
    bool hasbeenclose = false;
    pillactive OtherCodeName = pillactive::none;
    float detectrange = 20;

    void TurnOn();
    void TurnOff();

private:
    void configure(Fields& fields) override;
    void create() override;
    void start() override { TurnOn(); }
    void update() override;
    void onDisable() override { leaveRange(); }
    void onDestroy() override;
    void UpdateColors();
    void enterRange();
    void leaveRange();

    Handle<SpriteRenderer> mysprite;
    // The tint of the pill that is active already.
    Color DisabledColor;
};

class Pills : public Feature {
public:
    // Pills add themselves when they are created, and leave when they are destroyed.
    std::vector<Handle<pharmpill>> NHPills;

    // A pill is in range, and this is the place to take it.
    bool isOnOffer() const;
    void PickUpPills();
    // Takes the panel down. It comes back by itself when walking goes on.
    void PillsHide();

    void reset() override;

private:
    void create() override;
};

inline Pills& pills() {
    return feature<Pills>();
}
