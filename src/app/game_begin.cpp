/*
 * Takes the player from the title page into the house. A new game first chooses a slot, then
 * shares one routine with a saved game. That routine resets the features, readies the save behind
 * a loading notice, opens the house and its screen, and then either begins the story or resumes
 * play. Input is ignored from the start of the routine until enterHouse has put everything in
 * place.
 */
#include "app/game_begin.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/save/town_ids.h"
#include "core/story_level.h"
#include "core/text/texts.h"
#include "engine/scene/template.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/input/devices.h"
#include "interface/input/touch_pad.h"
#include "interface/menu/attention_marks.h"
#include "interface/pages/pages.h"
#include "interface/title/title_menu.h"
#include "town/areas/areas.h"
#include "town/figures/mc_move.h"
#include "town/house/house.h"
#include "town/house/house_levels.h"
#include "town/plots/plots.h"
#include "town/story/story_scenes.h"

#include <algorithm>

namespace {

constexpr double loadingSeconds = 1;

// Gathers the ids of the plots, plot objects and furniture that the town now has, for
// readySaveForPlay to work with. The plots and the house must have their lists filled by then.
TownIds townIds() {
    TownIds town;
    for (const forsalesign* plot : plots().NHZones) town.plots.push_back(plot->UniqueLandID);
    for (const Template* entry : plots().AllNHCustomObjects)
        town.plotObjects.push_back(entry->get<NHCObject>()->InternalName);
    for (const Template* entry : house().AllHouseCustumObjects) {
        const HouseCustumObject& piece = *entry->get<HouseCustumObject>();
        town.furniture.push_back({piece.uniqueid, piece.MyType});
    }
    return town;
}

void enterHouse() {
    areas().SetInteriorActive(AreaName::GroundFloor, true, "center");
    pages().ChangeButtonEnabled("SM1", "enterbutton", false);
    values.GameState = gamestate::maingame;
    dialogue().close(false);
    pages().HideMenuParent(titlePage);
    // Set last, when the house is active and the title page hidden, so that no input is taken
    // halfway.
    values.IgnoreInput = false;
}

void showPlayScreen() {
    topPanel().UpdateTopPanel();
    touchPad().ShowGamePad();
    music().StopMusic();
    pages().ChangeWidgetEnable("SM1", "mm1open", true);
    topPanel().TipBoxAdjust(false);
}

void resumePlay() {
    music().PlayMusic(Track::House, Track::HouseIntro);
    pages().ChangeButtonEnabled("SM1", "opendeliver", true);
    pages().ChangeButtonEnabled("SM1", "opencustum", true);
}

} // namespace

void GameBegin::create() {
    // A call without a click source begins the game with an empty name.
    onClick("StartNewGame", [this](clickdata* source) { StartNewGame(source ? source->StringFTC : ""); });
    onClick("BeginGame", [this] { BeginGame(); });
}

void GameBegin::StartNewGame(std::string nhname) {
    const auto& slots = game().AllSaveData;
    // With slots 0 and 1 in use and 2 new, SaveSlot becomes 2. If no record is new, SaveSlot stays
    // as it was.
    const auto free = std::find_if(slots.begin(), slots.end(), [](const miscinfo& record) { return record.IsNew; });
    if (free != slots.end()) game().SaveSlot = static_cast<int>(free - slots.begin());
    BeginGame();
    save().NHName = std::move(nhname);
}

Routine GameBegin::BeginGameCor() {
    resetAllFeatures();
    values.IgnoreInput = true;
    game().readySaveForPlay(townIds());
    sounds().PlayUISound(Sound::GameBegins);
    dialogue().showNotice(texts().FindText("loadtitle1"), texts().FindText("loadtitle2"));
    // Gives the notice a frame to appear in before the map is filled.
    co_await endOfFrame();
    plots().FillMapWithNHO();
    co_await seconds(loadingSeconds);

    enterHouse();
    showPlayScreen();
    AdjustMessageEx();
    // An unbegun story starts its intro instead of resumePlay, so the house music and the delivery
    // and build buttons aren't switched on here for it.
    if (save().StoryLevel == Story::NotBegun)
        storyScenes().startRoutine(storyScenes().IntroCor());
    else
        resumePlay();
    // optionRows on the title page goes by this flag, and would otherwise go on taking Confirm.
    focus(titleOptions).SetActive(false);
    houseLevels().grantMissingRewards();
    rewards().RewardsToCars();
    devices().logDevice();
    courier().DiagonalEnabled = false;
}
