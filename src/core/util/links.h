// Opens a web page or a mail link outside the game.
#pragma once

#include "engine/engine.h"

inline void OpenOtherUrl(const std::string& url) {
    engine().platform().openUrl(url);
}
