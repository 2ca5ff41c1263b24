// The one interact action of walking. Confirm at a warp and the on-screen interact button both come here, and the first
// thing in reach, in a fixed order, takes the press.
#pragma once

#include "core/feature.h"

class Interact : public Feature {
public:
    void StartMoveAreaMove();

private:
    void create() override;
};
