// Fills the road as the drive goes on, a wave at a time, and clears it at the end.
#pragma once

#include "core/feature.h"

#include <vector>

struct Template;

class Traffic : public Feature {
public:
    // Reads the lanes of the active driving section, and sets the time of the first wave.
    void findLanes();
    // Called every frame in which waves may come.
    void countDownToWave();

    // Puts a copy on the road until the drive ends.
    Object& spawn(const Template& original, Vec2 position);
    void explodeAt(Object& obstacle);
    // The heights of the lanes.
    const std::vector<float>& lanes() const { return Lanes; }
    const std::vector<Handle<Object>>& onRoad() const { return ActiveDriveOjects; }
    void clearRoad();

    void reset() override { clearRoad(); }

private:
    void configure(Fields& fields) override;
    void retireDistant();

    std::vector<const Template*> DriveObstacles;
    std::vector<const Template*> CarBurstSpecial;
    Handle<Object> WorldObjectHolder;
    std::vector<Handle<Object>> ActiveDriveOjects;
    std::vector<float> Lanes;
    float nextobsdelay = 0;
};

inline Traffic& traffic() {
    return feature<Traffic>();
}
