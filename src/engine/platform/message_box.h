// A few words for the player in a box of the system's own, for when there is no game window to show them in.
#pragma once

#include <string>

// Only where there is a display to show it on; it waits until the player has closed it.
void showErrorBox(const std::string& title, const std::string& text);
