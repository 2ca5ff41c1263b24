/*
 * Checks how waves of obstacles are drawn and placed, with plain numbers for the car and the lanes
 * and no scene. The car is put at height -1000, far from the lanes, so a placement above -100 can
 * be counted as standing in a lane. Fixed seeds make the counts repeatable.
 */
#include "driving/traffic/spawn_wave.h"

#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(SpawnWave, CarsOfOneWaveNeverShareALaneAndEverythingStartsOutOfSight) {
    Random random(3);
    // The car is far from every lane, so that what is placed at its height can't be taken for a car in a lane.
    const Vec2 car{5000, -1000};
    std::set<int> templatesSeen;
    for (int i = 0; i < 2000; ++i) {
        // Starts empty for each wave, as a lane may be used again by the next one.
        std::set<long> lanesTaken;
        for (const auto& [obstacleTemplate, position] : drawSpawnWave(car, {0, 100, 200, 300}, random).placements) {
            templatesSeen.insert(obstacleTemplate);
            EXPECT_GE(std::abs(position.x - car.x), 425);
            if (position.y > -100) {
                // The lanes are 100 apart, so rounding gives the lane's number even if a car is a
                // little off its middle: 210 gives 2. insert() reports false for a lane already
                // taken.
                EXPECT_TRUE(lanesTaken.insert(std::lround(position.y / 100)).second);
            }
        }
    }
    EXPECT_EQ(templatesSeen.size(), obstacleTemplateCount);
}

TEST(SpawnWave, TheLaneCountSetsHowManyPatternsAWaveHas) {
    // 22 of the 32 weighted patterns are cars in a lane.
    const std::pair<int, double> picksByLanes[] = {{1, 1}, {2, 1.79}, {3, 1}, {4, 2.69}, {5, 1}};
    for (const auto& [laneCount, picks] : picksByLanes) {
        Random random(4);
        constexpr int waves = 5000;
        int laneCars = 0;
        for (int i = 0; i < waves; ++i)
            for (const auto& placement : drawSpawnWave({0, -1000}, std::vector<float>(laneCount), random).placements)
                laneCars += placement.position.y > -100;
        // With two lanes that is 1.79 * 22 / 32, or about 1.23 lane cars a wave.
        EXPECT_NEAR(laneCars / double{waves}, picks * 22 / 32, 0.04) << laneCount;
    }
}

TEST(SpawnWave, TheThirdLineOfConesIsAPackOfSpeeders) {
    Random random(6);
    std::vector<float> lanes{0};
    SpawnWave wave;
    // Both patterns go into the same wave and share its one lane, so the second is placed with
    // what the first has left behind.
    for (const auto pattern : {ObstacleSelect::carmaxbehind, ObstacleSelect::cones3line})
        placePattern(pattern, {}, lanes, random, wave);
    EXPECT_GE(wave.placements.size(), 3U);
    for (const auto& placement : wave.placements) EXPECT_EQ(placement.obstacleTemplate, 7);
}

TEST(SpawnWave, LitterHurriesTheNextWaveAndTakesNoLane) {
    Random random(5);
    std::vector<float> lanes{0, 30};
    SpawnWave wave;
    for (const auto pattern : {ObstacleSelect::potholelarge, ObstacleSelect::cones1group, ObstacleSelect::cones2line})
        placePattern(pattern, {}, lanes, random, wave);
    // The hurry adds up over the three patterns, while both lanes remain free for cars.
    EXPECT_EQ(wave.hurry, 105);
    EXPECT_EQ(lanes.size(), 2);
}

} // namespace
