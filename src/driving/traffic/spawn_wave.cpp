/*
 * Turns random draws into a list of things to put on the road, without creating any of them.
 * drawSpawnWave settles how many patterns a wave gets and draws each from the weighted list.
 * placePattern then maps the pattern to a LaneCar or a Litter, and the matching overload of Placer
 * adds the placements. The patterns of a wave share freeLanes, from which each car strikes its
 * lane, so a later car can't take the same one.
 */
#include "driving/traffic/spawn_wave.h"

#include "engine/platform/random.h"

#include <array>

namespace {

using enum ObstacleSelect;

// A pattern's weight is the number of times it stands here.
constexpr std::array weightedPatterns{
    carslowfront,     carslowfront,      carslowfront,      carslowfront,      carslowfront,     caraveragefront,
    carextremebehind, carextremebehind,  carextremebehind,  carextremebehind,  carextremebehind, carfastbehind,
    carfastbehind,    carmaxbehind,      carmaxbehind,      carmaxbehind,      carmaxbehind,     carvariablefront,
    carvariablefront, carvariablebehind, carvariablebehind, carvariablebehind, cones1group,      cones1lines,
    cones2group,      cones2line,        cones3group,       cones3line,        potholesmall,     potholelarge,
    manholecover,     junkpile};

constexpr float usualDistance = 450;
constexpr float distanceSpread = 200;
constexpr float laneWobble = 8;
constexpr float ahead = 1;
constexpr float behind = -1;

// A single car in a lane of its own. Its distance is drawn from `nearest` up to 200 more, so the
// default gives 450 to 650 from the courier's car.
struct LaneCar {
    int obstacleTemplate;
    float side;
    float nearest = usualDistance;
};

// One or more pieces about a common spot ahead of the car. It takes no lane, so it can be placed
// even when freeLanes is empty.
struct Litter {
    int obstacleTemplate;
    float hurry;
    int fewest = 1;
    int most = 1;
    Vec2 scatter{20, 20};
    float step = 0;
    int looks = 1; // consecutive templates to draw from
};

constexpr Litter coneGroup(int obstacleTemplate) {
    return {.obstacleTemplate = obstacleTemplate, .hurry = 30, .fewest = 2, .most = 4};
}

constexpr Litter coneLine(int obstacleTemplate) {
    return {.obstacleTemplate = obstacleTemplate,
            .hurry = 30,
            .fewest = 3,
            .most = 5,
            .scatter{12.5F, 12.5F},
            .step = 0.35F};
}

constexpr Litter wideGroup(int obstacleTemplate, int most) {
    return {.obstacleTemplate = obstacleTemplate, .hurry = 35, .fewest = 2, .most = most, .scatter{25, 15}};
}

struct Placer {
    Vec2 car;
    std::vector<float>& freeLanes;
    Random& random;
    SpawnWave& wave;

    void operator()(const LaneCar& pattern) const {
        // Without a free lane the car is left out, as there would be no element to draw.
        if (freeLanes.empty()) return;
        const auto lane = freeLanes.begin() + random.range(0, static_cast<int>(freeLanes.size()));
        const float distance = random.range(pattern.nearest, pattern.nearest + distanceSpread);
        const Vec2 position{car.x + pattern.side * distance, *lane + random.range(-laneWobble, laneWobble)};
        wave.placements.push_back({pattern.obstacleTemplate, position});
        // Comes last because the iterator is still needed above to read the lane's height.
        freeLanes.erase(lane);
    }

    void operator()(const Litter& pattern) const {
        // Drawn once, so the pieces of a pattern share one template. An integer range leaves out
        // its upper bound: template 9 with two looks gives 9 or 10, and the count below needs
        // `most + 1` to reach `most`.
        const int look = pattern.obstacleTemplate + random.range(0, pattern.looks);
        const int count = random.range(pattern.fewest, pattern.most + 1);
        const float distance = random.range(usualDistance, usualDistance + distanceSpread);
        for (int k = 0; k < count; ++k) {
            const float dx = random.range(-pattern.scatter.x, pattern.scatter.x);
            const float dy = random.range(-pattern.scatter.y, pattern.scatter.y);
            wave.placements.push_back({look, car + Vec2{distance + dx + pattern.step * static_cast<float>(k), dy}});
        }
        // Added once for the pattern, however many pieces it has.
        wave.hurry += pattern.hurry;
    }
};

// Two lanes give one or two picks and four give two or three. Any other number, zero included,
// gives one, so only a road without lanes has fewer lanes than picks.
int drawPickCount(std::size_t laneCount, Random& random) {
    if (laneCount == 2) return random.comesUp(21) ? 1 : 2;
    if (laneCount == 4) return random.comesUp(31) ? 2 : 3;
    return 1;
}

} // namespace

void placePattern(ObstacleSelect pattern, Vec2 car, std::vector<float>& freeLanes, Random& random, SpawnWave& wave) {
    const Placer place{car, freeLanes, random, wave};
    switch (pattern) {
    case carslowfront:
    case carextremefront:
    case carslowbehind: return place(LaneCar{0, ahead, 500});
    case caraveragefront: return place(LaneCar{1, ahead});
    case caraveragebehind: return place(LaneCar{1, behind});
    case carfastfront: return place(LaneCar{2, ahead});
    case carfastbehind: return place(LaneCar{2, behind});
    case carextremebehind: return place(LaneCar{3, behind});
    case carmaxbehind: return place(LaneCar{7, behind});
    case carvariablefront: return place(LaneCar{8, ahead});
    case carvariablebehind: return place(LaneCar{8, behind});
    case cones1group: return place(coneGroup(4));
    case cones1lines: return place(coneLine(4));
    case cones2group: return place(coneGroup(5));
    case cones2line: return place(coneLine(5));
    case cones3group: return place(wideGroup(6, 3));
    case cones3line: return place(wideGroup(7, 4)); // a pack of speeders, which usually ends in a pile-up
    case potholesmall: return place(Litter{.obstacleTemplate = 9, .hurry = 35, .looks = 2});
    case potholelarge: return place(Litter{.obstacleTemplate = 11, .hurry = 45, .looks = 2});
    case manholecover: return place(Litter{.obstacleTemplate = 13, .hurry = 35});
    case junkpile: return place(Litter{.obstacleTemplate = 14, .hurry = 35});
    }
}

// Takes the lanes by value: the cars strike theirs from this copy, and the caller's list stays
// whole for the next wave.
SpawnWave drawSpawnWave(Vec2 car, std::vector<float> lanes, Random& random) {
    SpawnWave wave;
    for (int picks = drawPickCount(lanes.size(), random); picks > 0; --picks)
        placePattern(random.pick(weightedPatterns), car, lanes, random, wave);
    return wave;
}
