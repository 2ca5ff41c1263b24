// The turbo's button and its cool-down. The burst of speed itself is run by the effect that firing it leaves on the
// road.
#pragma once

#include "core/feature.h"

struct Template;

class Turbo : public Feature {
public:
    // While it is set the car can't be steered, takes no harm and meets no new traffic.
    bool driveboostactive = false;

    void readyForDrive();
    bool isReady() const { return driveboosttimer == 0; }
    // Fires it, if it is ready.
    void DrivePressBoost();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;
    Routine DriveTurboCor();

    const Template* TireFlameSkidMarksEffectSource = nullptr;
    Handle<Object> MainWorldObjects;
    int driveboosttimer = 0;
};

inline Turbo& turbo() {
    return feature<Turbo>();
}
