// Plays the sprites of `FrameList` once on the image `mysprite`, each for `MaxDelay` sixtieths of a second. The image
// is hidden the rest of the time.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class Image;

class uianimation : public Component {
public:
    // At that local position. Ignored while it is playing.
    void PlayOnce(Vec2 position, float scale);
    bool isPlaying() const { return isplaying; }

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void start() override;
    Routine play();

    Handle<Image> mysprite;
    std::vector<std::string> FrameList;
    float MaxDelay = 1;
    bool isplaying = false;
};
