// The whole game: an engine with the town loaded into it, started up and standing before its first frame. The program,
// the playtest tool and the tests all begin with one of these.
#pragma once

#include "engine/engine.h"

inline constexpr const char* gameTitle = "Dedezoda Duvu";
// The name of the program and of its folders.
inline constexpr const char* gameFileName = "dedezoda";

class Game : public Engine {
public:
    explicit Game(EngineOptions options);
};

// Every component of every layer.
const ComponentRegistry& gameComponents();
