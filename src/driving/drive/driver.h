// The player at the wheel for the length of one drive: turns held keys and touched buttons into steering and speed.
#pragma once

struct DriveProfile;

class Driver {
public:
    void steer(const DriveProfile& profile, float speed);
    // The wheel must be held a moment before the car follows; this starts that moment again.
    void releaseWheel();
    // Returns the new speed.
    float workPedals(const DriveProfile& profile, float speed);

private:
    void releasePedals();

    float turnleftdelay = 0;
    float turnrightdelay = 0;
    bool didpressaccel = false;
    bool didpressbrake = false;
};

// The engine's two continuous sounds.
void soundEngineIdle();
void soundEngineAccelerating();
void silenceEngine();
