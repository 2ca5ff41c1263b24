/*
 * Runs the pill stand. Each pill checks its distance to the courier in update, and the first one
 * in range marks itself with hasbeenclose, fills the shared panel and offers the interaction.
 * PickUpPills looks for that mark to learn which pill is meant, saves the choice and turns the
 * whole stand off. Entering a main neighbourhood area turns the pills on again. The panel and the
 * flag pillisclose change together, in showPanel.
 */
#include "town/pills/pills.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/scene/fields.h"
#include "interface/pages/pages.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/view/sprite_depth.h"

#include "interface/menu/in_game_menu.h"
#include <algorithm>

namespace {

constexpr std::string_view page = "AreaWarpParent";

void showPanel(bool shown) {
    // True while the panel is up. isOnOffer and PillsHide rely on it, so the panel should be
    // switched only through here.
    game().pillisclose = shown;
    pages().ChangeWidgetEnable(page, "pillbox", shown);
}

// The texts are numbered from the first real pill.
std::string pillText(const std::string& stem, pillactive pill) {
    // A pill with the value 3 reads text 2. The values 0 and 1 both read text 0, as the number is
    // kept from going below zero.
    return texts().FindText(stem + std::to_string(std::max(static_cast<int>(pill) - 1, 0)));
}

std::string description(pillactive pill) {
    const pillactive active = save().CurrentPill;
    const std::string status = active == pillactive::none
                                   ? texts().FindText("pillactive0")
                                   : texts().FindText("pillactive1", "%value", pillText("pilltitle", active));
    // The choice of no pill has no explanation of its own, so its text is the status line alone.
    return pill == pillactive::none ? status : pillText("pilltext", pill) + "\n\n" + status;
}

} // namespace

void pharmpill::configure(Fields& fields) {
    if (!fields.read("mysprite", mysprite)) mysprite = object().get<SpriteRenderer>();
    if (!mysprite) fields.fail("needs a sprite");
    fields.read("detectrange", detectrange);
    fields.read("OtherCodeName", OtherCodeName);
    fields.read("DisabledColor", DisabledColor);
}

void pharmpill::create() {
    pills().NHPills.emplace_back(this);
}

void pharmpill::onDestroy() {
    // The loops over NHPills use each entry without a null check, so a destroyed pill must not
    // stay in the list.
    std::erase(pills().NHPills, this);
}

void pharmpill::TurnOn() {
    isactive = true;
    mysprite->setEnabled(true);
    sortByHeight(*mysprite);
    // The active pill may have changed since the stand was last up, so the tint is worked out
    // again.
    UpdateColors();
}

void pharmpill::TurnOff() {
    isactive = false;
    mysprite->setEnabled(false);
    leaveRange();
}

void pharmpill::UpdateColors() {
    mysprite->setColor(OtherCodeName == save().CurrentPill ? DisabledColor : Color{});
}

void pharmpill::update() {
    const maingame& state = game();
    // While one of these is open the range is not checked, and a pill that was close stays marked
    // as close.
    if (!isactive || state.buylandclose || state.nccustumopen || state.TextDialogueOpen) return;
    if (values.GameState != gamestate::maingame) return;
    const double dd = courier().distanceTo(object());
    // At exactly detectrange neither test holds and nothing changes. The none_of test below also
    // counts this pill itself, so enterRange runs once per approach and not on every update.
    if (dd > detectrange) leaveRange();
    // The pill next to it goes first, or in leaving it would take this one's panel down.
    if (dd < detectrange && std::ranges::none_of(pills().NHPills, &pharmpill::hasbeenclose)) enterRange();
}

void pharmpill::enterRange() {
    hasbeenclose = true;
    pages().ChangeLabelText(page, "pilltitle", pillText("pilltitle", OtherCodeName));
    pages().ChangeLabelText(page, "pilltext", description(OtherCodeName));
    pages().ChangeSprite(page, "pillicon", mysprite->sprite()->name);
    showPanel(true);
    offerInteraction("activate");
    // The panel still explains the pill that is already active, but there is nothing to take.
    if (OtherCodeName == save().CurrentPill) withdrawInteraction();
}

void pharmpill::leaveRange() {
    // Only the pill that was marked goes on from here. TurnOff runs this for every pill, and the
    // others must not touch a panel that is not theirs.
    if (!std::exchange(hasbeenclose, false)) return;
    withdrawInteraction();
    showPanel(false);
}

void Pills::create() {
    inGameMenu().opened.connect(this, [this] { PillsHide(); });
    areas().areaEntered.connect(this, [this](const restholder& area) {
        if (area.MainNHZone)
            for (pharmpill* pill : NHPills) pill->TurnOn();
    });
}

void Pills::reset() {
    showPanel(false);
}

bool Pills::isOnOffer() const {
    return game().area.MainNHZone && game().pillisclose && !NHPills.empty();
}

void Pills::PickUpPills() {
    if (!isOnOffer() || game().MainMenuOpen || game().nccustumopen || values.GameState != gamestate::maingame) return;
    const auto inRange = std::ranges::find_if(NHPills, [](const pharmpill* pill) { return pill->hasbeenclose; });
    if (inRange == NHPills.end()) return;
    const pillactive taken = (*inRange)->OtherCodeName;
    if (taken == save().CurrentPill) return;

    if (taken != pillactive::none) save().CurrentPill = taken;
    sounds().PlayUISound(Sound::PillTaken);
    // TurnOff also takes the panel down, through leaveRange, and stops the range checks until the
    // next TurnOn.
    for (pharmpill* pill : NHPills) pill->TurnOff();
}

void Pills::PillsHide() {
    if (!game().pillisclose) return;
    showPanel(false);
    // With the marks gone, the next update of a pill in range runs enterRange again, which brings
    // the panel back.
    for (pharmpill* pill : NHPills) pill->hasbeenclose = false;
}
