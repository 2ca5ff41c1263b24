// The sections of the dispatcher's pass, in the order in which they run. Each tests its own guard.
#pragma once

#include "app/dispatch/rows.h"

Pass titleSection();
Pass nameEntrySection();
// Pages that lie over others, in any state of the game.
Pass overlaySection();
Pass walkingSection();
// The order screen, and the customer's neighbourhood.
Pass orderSection();
void chatSection(int& openchatboxdelay);
