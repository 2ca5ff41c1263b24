/*
 * Plays the mentor's scenes as routines that wait for time, for walks and for the text box.
 * beginScene takes the controls away, and each scene must give them back in its own way: IntroCor
 * through pointToFirstOrder, which frees them only in part, and IntroNHCor through
 * endSceneOutdoors, which frees them all. The story level moves on only at the end of a scene,
 * just before saving, so a scene that is cut short does not count as seen.
 */
#include "town/story/story_scenes.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/story_level.h"
#include "core/util/debug_log.h"
#include "engine/scene/fields.h"
#include "interface/dialogue/text_box.h"
#include "interface/effects/pointers.h"
#include "interface/hud/top_panel.h"
#include "interface/pages/pages.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"
#include "town/view/sprite_depth.h"

namespace {

// Both are offsets from where the mentor first stands; a negative x is to the left.
constexpr Vec2 strollIntoRoom{-50, 0};
constexpr Vec2 walkOutOfSight{400, 0};

} // namespace

void StoryScenes::configure(Fields& fields) {
    fields.require("MainPemmoChar", MainPemmoChar);
}

void StoryScenes::reset() {
    // Routines stop first, or a waiting scene could go on and move the mentor after he was hidden.
    stopAllRoutines();
    hideMentor();
}

void StoryScenes::beginScene() {
    music().StopMusic();
    game().StoryMode = true;
    hideWalkingControls();
    topPanel().TipBoxAdjust(true);
    game().CanOpenMenu = false;
    courier().LockMovement = true;
}

void StoryScenes::showMentor(Vec2 place) {
    // hideMentor switches off both the sprite and the object, so both have to come back.
    mentor().MySprite->setEnabled(true);
    mentor().object().setActive(true);
    mentor().object().setPosition(PixelFixT(place));
    mentor().face(MoveDirection::down);
}

void StoryScenes::hideMentor() {
    // Drops a walk that has not finished, so that he does not resume it when he is next shown.
    mentor().HasAiMove = false;
    mentor().MySprite->setEnabled(false);
    mentor().object().setActive(false);
}

void StoryScenes::saveAfterScene() {
    if (!inDevelopment()) game().SubmitMiscInfo();
}

Routine StoryScenes::IntroCor() {
    beginScene();
    courier().GivePosition(areas().markerPosition("center"));
    courier().face(MoveDirection::down);
    co_await seconds(2);

    music().PlayMusic(Track::Story, Track::StoryIntro);
    showMentor(areas().markerPosition("entrance"));
    sounds().PlayUISound(Sound::DoorOpens);
    courier().face(MoveDirection::right);
    co_await seconds(2);
    mentor().face(MoveDirection::left);
    co_await seconds(1);
    co_await textBox().say("pemmointroa0");
    co_await seconds(1);

    // Noted before he moves, so that he leaves by the very spot where he came in.
    const Vec2 doorway = mentor().position();
    co_await mentor().walkTo(doorway + strollIntoRoom);
    mentor().face(MoveDirection::left);
    co_await seconds(1);
    co_await textBox().say("pemmointrob0");
    co_await seconds(1);

    co_await mentor().walkTo(doorway);
    mentor().face(MoveDirection::right);
    co_await seconds(1);
    music().StopMusic();
    sounds().PlayUISound(Sound::DoorOpens);
    hideMentor();
    co_await seconds(1);

    music().PlayMusic(Track::House, Track::HouseIntro);
    // Has to precede saveAfterScene, or the record would be written with the old level.
    save().StoryLevel = Story::FirstOrderAwaited;
    pointToFirstOrder();
    saveAfterScene();
}

// Opening the order screen is all that the player can do; that is what releases the courier.
void StoryScenes::pointToFirstOrder() {
    showMainButtons(true);
    topPanel().UpdateMainButtonPosition();
    // Closes the other ways out, so that the order button is what remains. LockMovement and
    // CanOpenMenu stay as beginScene left them.
    game().custumbuttonenabled = false;
    game().CanOpenCustum = false;
    pages().ChangeButtonEnabled("SM1", "opencustum", false);
    enableMenuButton(false);
    courier().face(MoveDirection::down);
    values.IgnoreInput = false;
    game().StoryMode = false;
    topPanel().TipBoxAdjust(false);
    pointers().TutorialPointer->TurnOn();
}

void StoryScenes::beginNeighbourhoodSceneIfDue() {
    // IntroNHCor moves the level on when it ends, so later calls do nothing.
    if (save().StoryLevel == Story::FirstRunBegun && save().deliveries() > 0) startRoutine(IntroNHCor());
}

Routine StoryScenes::IntroNHCor() {
    beginScene();
    showMentor(areas().markerPosition("StoryRight"));
    co_await seconds(1.5);
    music().PlayMusic(Track::Story, Track::StoryIntro);
    mentor().face(MoveDirection::left);
    co_await seconds(1.5);
    courier().face(MoveDirection::right);
    co_await textBox().say("nhstorya0");
    co_await seconds(1);

    // Measured from his first place and not from where he stops to talk: if he starts at x 300 he
    // leaves for 700, even after walking to a courier at 100.
    const Vec2 exit = mentor().position() + walkOutOfSight;
    // Takes the courier's x but keeps his own y, so the two end up one above the other and then
    // turn to face each other.
    co_await mentor().walkTo({courier().position().x, mentor().position().y});
    courier().face(MoveDirection::down);
    mentor().face(MoveDirection::up);
    co_await seconds(0.5);
    co_await textBox().say("nhstoryb0");
    co_await seconds(0.5);

    // Starts the walk without waiting for it, so that the courier can turn to watch him half a
    // second later. waitForArrival then holds the scene until he is gone.
    mentor().AiMovePosition(exit);
    co_await seconds(0.5);
    courier().face(MoveDirection::right);
    co_await mentor().waitForArrival();
    co_await seconds(0.5);

    music().StopMusic();
    save().StoryLevel = Story::NeighbourhoodShown;
    endSceneOutdoors();
    saveAfterScene();
}

void StoryScenes::endSceneOutdoors() {
    music().PlayMusic(Track::Neighborhood, Track::NeighborhoodIntro);
    // Comes only after the walk out of sight, so that he does not vanish in view.
    hideMentor();
    topPanel().TipBoxAdjust(false);
    showWalkingControls();
    topPanel().UpdateMainButtonPosition();
    courier().face(MoveDirection::down);
    // These last lines undo the flags that beginScene set. One left out would keep the courier
    // held, the story mode on or the menu shut.
    courier().LockMovement = false;
    game().StoryMode = false;
    game().CanOpenMenu = true;
}
