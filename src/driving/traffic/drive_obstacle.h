// Anything on the road that the courier can hit: a car in the traffic, a cone, a pothole, a wreck. Cars drive on by
// themselves and run into things too. The first hit knocks an obstacle out; after that it only lies there.
#pragma once

#include "driving/traffic/collisions.h"
#include "town/figures/walker.h"

class BoxCollider;
struct Template;

NAMED_ENUM(ObstacleType, still, carslow, caraverage, carfast, carvariable, carextreme, carmax)

class DriveObstacle : public Walker {
public:
    CollisionSpeedRection CollisionImpact = CollisionSpeedRection::low;
    // 1 to 3 make a hit dearer.
    float MainHitTier = 0;
    // The strength and the seconds of the vibration.
    float ImpactSize = 0.25F;
    float ImpactLength = 0.25F;

    DriveObstacle() { AnimDirection = MoveDirection::right; }

    bool isKnockedOut() const { return !isactive; }
    // In the units of the car's speed.
    float speed() const { return isactive ? DriveSpeed : 0; }
    const BoxCollider& collider() const { return *MyCollide; }

    // Knocks it out; `FromMC` when it was the courier's doing.
    void Impact(bool FromMC);
    void StopMove() { showStanding(); }

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void update() override;

    void driveOn();
    void MoveForward(float amount);
    Object* firstHit(const std::array<Vec2, 3>& marks, LayerMask layers) const;
    void runInto(DriveObstacle& other);
    void playCollisionSound(bool FromMC) const;
    void leaveReplacement();
    Routine DelayCollideActivate(float timer);

    ObstacleType ObType = ObstacleType::still;
    Handle<BoxCollider> MyCollide;
    std::vector<std::string> PossibleCharId;
    std::vector<int> CollisionSounds;
    std::vector<const Sprite*> AfterImpact;
    const Template* NewObjectImpact = nullptr;
    bool CarExplosionCrash = false;
    // As a replacement, it takes the wrecked look of the very car that it replaces.
    bool isWreck = false;
    bool IsAnimation = false;
    bool SortAlwaysBack = false;

    bool isactive = true;
    float DriveSpeed = 0;
    float baseanimspeed = 0;
    float variablecaradjust = 0;
};
