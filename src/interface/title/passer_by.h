// Brings the title picture to life: moves its object along at `speed` units a second, round and round a stretch `span`
// wide, and flips its image through `sprites`, each for `framesEach` frames.
#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

class Image;

class PasserBy : public Component {
private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void update() override;

    Handle<Image> image;
    std::vector<std::string> sprites;
    float speed = 0;
    float span = 2800;
    int framesEach = 10;
    int age = 0;
};
