/*
 * Plays the scene in which the house gains a level. The saved level picks the routine, and both
 * routines run growTo, which takes its debt, speeches and reward from one table. Level and debt
 * are set before the first wait and the reward is given after the last.
 */
#include "town/house/house_levels.h"

#include "core/audio/music.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "interface/dialogue/text_box.h"
#include "town/areas/areas.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"
#include "town/plots/plots.h"
#include "town/story/story_scenes.h"

namespace {

struct LevelUp {
    double newDebt;
    const char* firstSpeech;
    const char* secondSpeech;
    const char* reward;
};

// To level 1, and to level 2.
constexpr std::array<LevelUp, 2> levelUps{{{599.99, "uphousestory1A1", "uphousestory1C1", "newhouse0"},
                                           {999.99, "leveltwohouse1A1", "leveltwohouse1B1", "newhouse1"}}};

// A debt this small counts as paid.
constexpr double forgivenDebt = 1;

// From the courier.
constexpr Vec2 mentorOutOfSight{-400, -20};
constexpr Vec2 mentorFaceToFace{0, -20};

} // namespace

void HouseLevels::beginLevelUpIfDue() {
    if (game().StoryMode || save().HDebt > forgivenDebt) return;
    if (save().HouseLevel == 0)
        startRoutine(UpgradeHouse1());
    else if (save().HouseLevel == 1)
        startRoutine(UpgradeHouse2());
}

void HouseLevels::grantMissingRewards() const {
    // The reward for level n sits at index n - 1: level 2 goes over newhouse0 and newhouse1, level
    // 0 over nothing. The level must not exceed the table's size.
    for (int level = 0; level < save().HouseLevel; ++level) rewards().AddReward(levelUps[level].reward);
}

Routine HouseLevels::growTo(int level) {
    const LevelUp& levelUp = levelUps[level - 1];
    storyScenes().beginScene();
    courier().face(MoveDirection::up);
    courier().GivePosition(areas().markerPosition("sidewalk"));
    // The new debt is far above forgivenDebt, so beginLevelUpIfDue does not go straight on to the
    // next level.
    save().HouseLevel = level;
    save().HDebt = levelUp.newDebt;
    plots().rebuildHome();
    const Vec2 exit = courier().position() + mentorOutOfSight;
    storyScenes().showMentor(exit);
    co_await seconds(1.5);

    music().PlayMusic(Track::Story, Track::StoryIntro);
    courier().face(MoveDirection::left);
    // The mentor stops 20 units below the courier, which is why the two then look down and up.
    co_await mentor().walkTo(courier().position() + mentorFaceToFace);
    co_await seconds(0.25);

    courier().face(MoveDirection::down);
    mentor().face(MoveDirection::up);
    co_await textBox().say(levelUp.firstSpeech);
    co_await seconds(1);
    co_await textBox().say(levelUp.secondSpeech);
    co_await seconds(0.5);

    courier().face(MoveDirection::left);
    co_await mentor().walkTo(exit);
    music().StopMusic();
    co_await seconds(0.5);

    storyScenes().endSceneOutdoors();
    rewards().AddReward(levelUp.reward);
    game().SubmitMiscInfo();
}
