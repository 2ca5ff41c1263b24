// The sparkle that greets a right pick or a catch. A few of them lie above the mini-games' pages and take turns.
#pragma once

#include "core/feature.h"

#include <vector>

class uianimation;

// Plays the first that is free; nothing happens when all are playing.
void AddSpecialEffect(const std::vector<Handle<uianimation>>& source, Vec2 position, float scale);

class Sparkles : public Feature {
public:
    void playAt(const Object& place) const;

private:
    void configure(Fields& fields) override;

    std::vector<Handle<uianimation>> SpecialEffectSparkle;
};

inline Sparkles& sparkles() {
    return feature<Sparkles>();
}
