// One firing of the turbo. It stays where it was fired, as a flame and a cloud of fumes, and lays skid marks behind the
// car. It also runs the speed: half as fast again, then a quarter, then as before. Then it destroys itself.
#pragma once

#include "engine/render/sprite_renderer.h"

#include <vector>

class CarWorldChar;

class tireflameboost : public Component {
public:
    void TurnOn(CarWorldChar& target);

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;
    void burn();
    void dropSkidMark();
    Routine BoostFumes();

    Handle<CarWorldChar> TargetSkidObjects;
    Handle<SpriteRenderer> FlameSprite;
    std::vector<const Sprite*> FlameSpriteCollection;
    std::size_t flamecurrentindex = 0;
    float FlameCycleTimerMax = 5;
    float flamecyclecurrenttime = 0;

    Handle<SpriteRenderer> FumeSprite;
    std::vector<const Sprite*> FumeSpriteList;

    std::vector<Handle<SpriteRenderer>> TireSkidSource;
    float SkidDelayMax = 3;
    float skiddelaytimer = 0;
    std::size_t skidtodrop = 0;

    float originalspeed = 1;
};
