/*
 * Turns the save record into objects on the plots and manages them while the courier walks about.
 * FillMapWithNHO empties each plot and fills it again by looking up recorded ids in the catalogue
 * that create has gathered. From then on the distance check switches plots on and off.
 * Independently of that, claimPrompt and dropPrompt share one prompt among the plots through the
 * `buylandclose` flag.
 */
#include "town/plots/plots.h"

#include "core/maingame.h"
#include "engine/scene/scene.h"
#include "interface/pages/pages.h"
#include "town/areas/walking_hud.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"
#include "town/house/house.h"
#include "town/pills/pills.h"
#include "town/plots/build_mode.h"
#include "town/plots/land_sale.h"
#include "town/residents/residents.h"

namespace {

constexpr double cullingDistance = 600;
constexpr int stepsBetweenChecks = 40;
constexpr double lingerSeconds = 1;

bool isNearCourier(const Component& thing) {
    return courier().distanceTo(thing.object()) <= cullingDistance;
}

std::string presentHomeId() {
    // House level 3 gives "MCHouse3". The catalogue needs an entry of that name for each level, as
    // rebuildHome uses the result of the search unchecked.
    return "MCHouse" + std::to_string(save().HouseLevel);
}

} // namespace

void Plots::create() {
    AllNHCustomObjects = scene().templatesWith<NHCObject>();
}

forsalesign* Plots::find(std::string_view id) const {
    for (forsalesign* plot : NHZones)
        if (plot->UniqueLandID == id) return plot;
    return nullptr;
}

const Template* Plots::findEntry(std::string_view id) const {
    for (const Template* entry : AllNHCustomObjects)
        if (entry->get<NHCObject>()->InternalName == id) return entry;
    return nullptr;
}

void Plots::FillMapWithNHO() {
    house().clearFurniture();
    pills().NHPills.clear();
    for (forsalesign* plot : NHZones) {
        // The old objects are destroyed only after a second, so they are switched off first.
        plot->HideObjects(false);
        for (const PlotSlot slot : allPlotSlots)
            if (const NHCObject* old = std::exchange(plot->objectIn(slot), nullptr))
                old->object().destroy(lingerSeconds);
        // Build mode can be carried through a door, so even plots not yet visited must know who owns them.
        plot->UpdateStatus();
        fill(*plot);
    }
}

void Plots::fill(forsalesign& plot) const {
    // Relies on the save having a record for every plot in NHZones.
    NHObjectSave& record = *save().findPlot(plot.UniqueLandID);
    if (record.HouseObject) return;
    // The house level decides what stands here, whatever the record said before.
    if (plot.UniqueLandID == homePlotId) record.mainobjectid = presentHomeId();
    for (const PlotSlot slot : allPlotSlots)
        if (const Template* entry = findEntry(recordedId(record, slot)))
            plot.objectIn(slot) = &plot.setUp(*entry, slot);
    plot.OverlapCheck(nullptr);
}

void Plots::rebuildHome() {
    forsalesign& home = *find(homePlotId);
    home.replace(PlotSlot::Main, &home.setUp(*findEntry(presentHomeId()), PlotSlot::Main));
    home.OverlapCheck(nullptr);
}

void Plots::NHDistanceCheck() {
    // True keeps a plot's objects on, despite the method's name.
    for (forsalesign* plot : NHZones) plot->HideObjects(isNearCourier(*plot));
    for (idlechar* character : residents().NHCurrentIdleChars) character->CanWander = isNearCourier(*character);
}

void Plots::checkDistancesIfMoved() {
    // In the plot menu a check would bring back the object that a preview stands in for.
    if (values.GameState != gamestate::maingame || !game().area.MainNHZone || game().nccustumopen) return;
    if (courier().WalkingStepsTracker < stepsBetweenChecks) return;
    // Reset only when a check runs. Steps counted while checks are held off remain, so the next
    // allowed call can check at once.
    courier().WalkingStepsTracker = 0;
    NHDistanceCheck();
}

bool Plots::claimPrompt(forsalesign& plot) {
    if (game().buylandclose) return false;
    // offerPrompt reads this plot to choose its wording, so it is set first.
    landsaleactive = &plot;
    game().buylandclose = true;
    offerPrompt();
    return true;
}

void Plots::offerPrompt() const {
    offerInteraction(landsaleactive->HasBeenPurchased ? "opencustum" : "salesopen");
}

void Plots::keepInteractionOffered() const {
    if (!game().HasActiveAreaWarp && !pages().ButtonIsEnabled("SM1", "enterbutton")) offerPrompt();
}

bool Plots::dropPrompt() {
    // Clears the flag as it reads it, so a second call leaves the controls alone. landsaleactive
    // keeps its old value.
    if (!std::exchange(game().buylandclose, false)) return false;
    withdrawInteraction();
    hideAddressPlate();
    enableMainButtons();
    return true;
}

void Plots::answerPrompt() {
    landsaleactive->HasBeenPurchased ? buildMode().OpenCustom1() : landSale().StartBuyingLand();
    courier().StopMove();
}
