/*
 * Plays a single scripted scene once three deliveries are done. The opening function blocks input,
 * lays out the finds and builds the map at once, then leaves the rest to a routine on the story
 * scenes. That routine times the mentor's visit, hands control back and saves last.
 */
#include "town/finds/lesson.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "interface/dialogue/text_box.h"
#include "interface/hud/top_panel.h"
#include "town/areas/walking_hud.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/gps/gps_guide.h"
#include "town/story/story_scenes.h"

namespace {

constexpr int deliveriesBeforeLesson = 3;
constexpr int itemsInLesson = 2;
constexpr Vec2 besideCourier{23.2F, 0};

void handBackControl() {
    music().PlayMusic(Track::Delivery, Track::DeliveryIntro);
    showWalkingControls();
    courier().LockMovement = false;
    values.IgnoreInput = false;
    // This has to be off before AdjustGPSView below, which keeps the map hidden in story mode.
    game().StoryMode = false;
    game().CanOpenMenu = true;
    topPanel().TipBoxAdjust(false);
    gps().AdjustGPSView(false);
}

} // namespace

bool isHiddenItemLessonDue() {
    return save().deliveries() >= deliveriesBeforeLesson && !save().HiddenItemTutorial;
}

void beginHiddenItemLesson() {
    storyScenes().beginScene();
    values.IgnoreInput = true;
    // Set before the scene plays, so the lesson is no longer due from here on.
    save().HiddenItemTutorial = true;
    // The finds must be laid out before the map is built, as BuildGPSNav lists only spots that are
    // already active.
    finds().CreateHiddenItems(true);
    gps().BuildGPSNav();
    storyScenes().startRoutine(HiddenItemTutorial());
}

Routine HiddenItemTutorial() {
    co_await seconds(3);
    sounds().PlayUISound(Sound::CarDoor);
    music().PlayMusic(Track::Story, Track::StoryIntro);
    storyScenes().showMentor(courier().position() + besideCourier);
    co_await seconds(1.25);
    courier().face(MoveDirection::right);
    mentor().face(MoveDirection::left);
    co_await seconds(1);

    co_await textBox().say("hpemmostoryA0");
    // Started beside this routine and not awaited, so the notice runs during the three seconds
    // that follow.
    finds().startRoutine(finds().HasLargeItem(itemsInLesson));
    co_await seconds(3);
    co_await textBox().say("hpemmostoryB0");
    music().StopMusic();
    co_await seconds(0.75);

    storyScenes().hideMentor();
    sounds().PlayUISound(Sound::CarDoor);
    co_await seconds(0.5);
    handBackControl();
    storyScenes().saveAfterScene();
}
