// The in-game menu's first tab: the courier's career in sixteen figures.
#pragma once

void showStatusPage();
