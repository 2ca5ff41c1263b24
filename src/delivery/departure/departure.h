// The scene between the food-prep game and the plaza: the courier walks out to the car, drives off, and is put down
// beside it at the order's restaurants. Scene field: `MainDeliveryDepartCam`, the camera that watches it.
#pragma once

#include "core/feature.h"

class Camera;

class Departure : public Feature {
public:
    void reset() override { stopAllRoutines(); }

private:
    void configure(Fields& fields) override;
    void start() override;

    Routine CarSelectSceneCor();
    void setSceneAtHome();
    Routine driveOff();

    Handle<Camera> MainDeliveryDepartCam;
};
