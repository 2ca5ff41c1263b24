// The side-scrolling drive from the restaurant to the customer's neighbourhood, from the moment the car stands on the
// road until the distance is covered. DriveTransfers gets the courier into it and out of it.
#pragma once

#include "core/feature.h"
#include "driving/drive/drive_rules.h"

class Camera;
class CarWorldChar;
class Driver;

class Drive : public Feature {
public:
    Handle<CarWorldChar> MainWorldCar;
    Handle<Camera> MainCarCamera;

    // Of the present drive, or of the last one.
    DriveProfile profile;
    float drivecurrentspeed = 0;
    float drivingprogress = 0;
    // Hits count only while this is set.
    bool drivesectionactive = false;

    // The car must stand switched on in an active driving section.
    void StartToDrive();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override;

    void placeCar();
    Routine DriveCor();
    void setOff();
    bool driveTickArrives();
    void takeInput(Driver& driver);
    void moveCar();

    float distancemax = 0;
    float currentdistance = 0;
};

inline Drive& drive() {
    return feature<Drive>();
}

// Whether the car and the traffic stand still for a pause.
bool driveIsPaused();
