// Sound drivers and picture decoders tell of their troubles at length, straight to the terminal. While one of these
// lives they can't, so that the player reads only the game's own line about it.
#pragma once

class MutedTerminal {
public:
    MutedTerminal();
    ~MutedTerminal();
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;

private:
    int terminal;
};
