// The few process-wide values that exist before and outside any game. They go back to these defaults whenever a new
// controller is made.
#pragma once

#include "core/util/named_enum.h"

class maingame;

NAMED_ENUM(gamestate, titlescreen, maingame, menus, startdeliver, puzzle, driving, dropoff, prepgame)

enum class buildversion { editor, apple, google, steam, pc, nintendo, xbox, playstation, none };

struct Values {
    maingame* mm = nullptr;
    // The input lock. It is one flag, not a counter: the last writer wins.
    bool IgnoreInput = false;
    // The platform's services are ready.
    bool APIInited = false;
    int BuildText = 105;
    gamestate GameState = gamestate::titlescreen;
    buildversion BuildVersion = buildversion::editor;
};

inline Values values;
