/*
 * Switches build mode and opens the menu behind a construction sign. EnableNHC passes the mode on
 * to every plot, and the plots call NHCustumApproach and NHCustumLeave from their own updates. The
 * plot whose prompt is up is shared through landsaleactive, which OpenCustom1 reads.
 */
#include "town/plots/build_mode.h"

#include "core/audio/sounds.h"
#include "core/text/texts.h"
#include "interface/hud/top_panel.h"
#include "interface/pages/pages.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/house/furnishing_menu.h"
#include "town/pills/pills.h"
#include "town/plots/plot_menu.h"
#include "town/plots/plots.h"

void BuildMode::create() {
    onClick("NHCClick", [this] { EnableNHC(false); });
    onClick("OpenCustom1", [this] { OpenCustom1(); });
}

void BuildMode::EnableNHC(bool forceoff) {
    CNHModeActive = !forceoff && !CNHModeActive;
    for (forsalesign* plot : plots().NHZones) plot->CEnableCustum(CNHModeActive);
    // With the mode off, an owned plot's update returns early and would no longer take its own
    // prompt down.
    if (!CNHModeActive) NHCustumLeave();
    pages().ChangeLabelText("SM1", "opencustumtext", texts().FindText(CNHModeActive ? "customon" : "customoff"));
    if (!forceoff) sounds().PlayUISound(CNHModeActive ? Sound::BuildModeOn : Sound::BuildModeOff);
}

void BuildMode::refreshSigns() {
    if (!CNHModeActive) return;
    // The second call toggles, so the mode must be off by then. It also plays the sound for
    // switching on.
    EnableNHC(true);
    EnableNHC(false);
}

void BuildMode::NHCustumApproach(forsalesign& source) {
    plots().claimPrompt(source);
}

void BuildMode::NHCustumLeave() {
    if (plots().dropPrompt()) plots().landsaleactive = nullptr;
}

void BuildMode::OpenCustom1() {
    forsalesign* plot = plots().landsaleactive;
    if (!plot || !plot->HasBeenPurchased) return;
    hidePrompt();
    topPanel().TipBoxAdjust(true);
    pills().PillsHide();
    // An area without house objects holds ordinary plots; otherwise the sign belongs to a room.
    if (areas().ActiveInterior->MyHouseObjects.empty())
        plotMenu().openFor(*plot);
    else
        furnishingMenu().ShowHouseCustumL1();
}
