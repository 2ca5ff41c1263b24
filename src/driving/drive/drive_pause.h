// The two pages that hold the drive still: the help that opens every drive, and the pause with its camera choice.
#pragma once

#include "core/feature.h"

class DrivePause : public Feature {
public:
    void openHelp();
    // The page can be closed after a second.
    Routine waitForHelp();

    // The player may pause between these two calls, but not in the last tenth of the way.
    void startWatching();
    void stopWatching();

    void reset() override;

private:
    void create() override;

    Routine DrivePauseCheckCor();
    bool pauseIsAsked() const;
    void pause();
    Routine readPausePage();
    void CloseDriveHelp();
    void DrivePauseCamPress();
    void DrivePauseResume();

    bool drivepresspausebutton = false;
};
