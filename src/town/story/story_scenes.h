// The mentor's visits to a new courier, and the stagecraft that every scene with the mentor shares. While a scene plays
// the clock stands still and the player can only turn the text box's pages.
#pragma once

#include "core/feature.h"
#include "engine/math/vec2.h"

class idlechar;

class StoryScenes : public Feature {
public:
    Handle<idlechar> MainPemmoChar;

    // At home on the first day. It leaves the courier held in place, with the pointer on the order button.
    Routine IntroCor();
    // Outside, after the first delivery.
    Routine IntroNHCor();
    void beginNeighbourhoodSceneIfDue();

    // Stops the music, clears the display and takes the controls away.
    void beginScene();
    // In the home neighbourhood: the mentor goes, and its music, the display and the controls come back.
    void endSceneOutdoors();
    // He appears facing down.
    void showMentor(Vec2 place);
    void hideMentor();
    // Not in the development environment, where scenes are replayed.
    void saveAfterScene();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override { hideMentor(); }
    void pointToFirstOrder();
};

inline StoryScenes& storyScenes() {
    return feature<StoryScenes>();
}

inline idlechar& mentor() {
    return *storyScenes().MainPemmoChar;
}
