// The rule for what appears on the road: each wave draws one to three patterns, and each pattern is a car in a lane or
// some things lying about at the height of the courier's car.
#pragma once

#include "engine/math/vec2.h"

#include <vector>

class Random;

enum class ObstacleSelect {
    carslowfront,
    caraveragefront,
    carfastfront,
    carextremefront,
    carslowbehind,
    caraveragebehind,
    carfastbehind,
    carextremebehind,
    carmaxbehind,
    cones1group,
    cones1lines,
    cones2group,
    cones2line,
    cones3group,
    cones3line,
    carvariablefront,
    carvariablebehind,
    potholesmall,
    potholelarge,
    manholecover,
    junkpile,
};

inline constexpr int obstacleTemplateCount = 15;

struct SpawnWave {
    struct Placement {
        int obstacleTemplate;
        Vec2 position;
    };

    std::vector<Placement> placements;
    // Frame ticks by which the next wave comes sooner.
    float hurry = 0;
};

// `freeLanes` holds the heights of the lanes. A pattern that needs one takes it from the list.
void placePattern(ObstacleSelect pattern, Vec2 car, std::vector<float>& freeLanes, Random& random, SpawnWave& wave);
SpawnWave drawSpawnWave(Vec2 car, std::vector<float> lanes, Random& random);
