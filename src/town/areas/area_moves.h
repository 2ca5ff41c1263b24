// The prompt of the warp that the courier stands at, and going through it: a fade to black, the switch of area with
// whatever coming home sets off, and a fade back.
#pragma once

#include "core/feature.h"

class AreaWarp;

class AreaMoves : public Feature {
public:
    void SetActiveAreaWarp(AreaWarp& target);
    void HideAreaWarp();
    // After something else has had the screen, if the courier is still at a warp.
    void showPromptAgain() const;
    // The warp of the active area whose prompt was shown last and not hidden since, or null.
    AreaWarp* promptingWarp() const;

    // With its sounds, unless it is blocked.
    void goThrough(AreaWarp& warp);
    Routine MCMoveToNewArea(std::string sourcewarp);

    void reset() override;

private:
    void beginMove();
    Routine endMove();

    std::string ActiveAreaWarp;
};

inline AreaMoves& areaMoves() {
    return feature<AreaMoves>();
}
