// What happens once a second and once a minute for as long as the program runs: the game clock, the checks that are too
// costly for every frame, and the autosave. Start-up starts each routine once.
#pragma once

#include "engine/routines/routine.h"

Routine OneSecondTick();
Routine OneMinuteTick();
// Idles from frame to frame.
Routine UpdateCor();
