// What the player sees of the car while driving: speed, needle, gauges, the turbo's button and the two pedals.
#pragma once

#include "core/feature.h"

class Button;
class Image;

class Dashboard : public Feature {
public:
    Handle<Button> DriveAccel;
    Handle<Button> DriveBreak;

    // The gauges are shown from the start of the drive, and the controls once the help page has been read.
    void showGauges();
    void showControls();
    void hide();

    void showSpeed(float speed, float drivemaxspeed);
    // Both from 0 to 1.
    void showProgress(float heat, float distance);
    void showTurbo(int secondsLeft);

private:
    void configure(Fields& fields) override;

    Handle<Image> DriveTempFill;
    Handle<Image> DriveDistanceFill;
    Handle<Image> SpeedArrow;
    float shownSpeed = -1;
};

inline Dashboard& dashboard() {
    return feature<Dashboard>();
}
