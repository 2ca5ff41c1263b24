// The last start step of all. With every other component ready, it sets up the window, puts the pages into their
// opening state and starts the routines that run for good, the title sequence first.
#pragma once

#include "core/feature.h"

class Startup : public Feature {
private:
    void start() override;
};
