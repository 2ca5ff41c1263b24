// The sections of the dispatcher's pass, in the order in which they run. Each tests its own guard.
#pragma once

#include "app/dispatch/rows.h"

// While the settings page is open, nothing else is served.
Pass settingsSection();
Pass titleSection();
Pass nameEntrySection();
// The in-game menu and the pages that it leads to.
Pass menuSection();
// Pages that lie over others, in any state of the game.
Pass overlaySection();
// Two blocks of that section.
Pass plotMenuRows();
Pass furnishingMenuRows();
Pass walkingSection();
// The order screen, and the customer's neighbourhood.
Pass orderSection();
// Its rows never end the pass or spend the press.
void pickUpSection();
void chatSection(int& openchatboxdelay);
