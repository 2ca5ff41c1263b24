/*
 * Runs the card game as a loop in play() that reads the controls each frame until a dish is kept.
 * A chosen card takes the front value of the deck and starts to turn; V3FlipOverFinal then shows
 * its worth and opens the choice, where keeping ends the loop and passing offers the cards again.
 * Clicks and buttons lead to the same methods, which check the phase flags themselves. prepare
 * deals the deck and sets the turns, so it has to come before play.
 */
#include "delivery/freshness/card_game.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "delivery/freshness/card_deck.h"
#include "delivery/freshness/counter.h"
#include "delivery/freshness/v3flip.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "interface/focus/focus_group.h"
#include "interface/input/controls.h"

namespace {

constexpr int introTexts = 5;

ControllerSelectParent& cardFocus() {
    return focus("FlipCards");
}

void moveFocus() {
    // Each direction is paired with the member that points to the neighbour on that side. The
    // selection is read again for every entry, so two directions pressed in one frame can move the
    // focus twice.
    constexpr std::pair<Action, Handle<ControlSelectSub> ControlSelectSub::*> neighbours[] = {
        {Action::Up, &ControlSelectSub::ScrollUp},
        {Action::Down, &ControlSelectSub::ScrollDown},
        {Action::Left, &ControlSelectSub::ScrollLeft},
        {Action::Right, &ControlSelectSub::ScrollRight}};
    for (const auto& [direction, neighbour] : neighbours)
        if (controls().ButtonDown(direction))
            cardFocus().SelectOption((cardFocus().selected()->*neighbour)->idname, true);
}

} // namespace

CardGame::CardGame() : FreshnessGame("FreshnessV3", introTexts) {}

void CardGame::configure(Fields& fields) {
    fields.require("freshv3flipcards", freshv3flipcards);
    // A turned card stays turned until the table is cleared, so each possible turn needs a card of
    // its own.
    if (freshv3flipcards.size() < mostCardTurns) fields.fail("needs a card for every turn");
}

void CardGame::create() {
    onClick("freshv3clickstart", [this] { PUFGMainStart(); });
    onClick("FreshV3ClickCard", [this](clickdata* source) { FreshV3ClickCard(source->StringFTC); });
    onClick("freshv3chosekeep", [this] { freshv3chosekeep(); });
    onClick("freshv3chooseskip", [this] { freshv3chooseskip(); });
}

void CardGame::reset() {
    FreshnessGame::reset();
    clearTable();
}

void CardGame::clearTable() {
    freshV3isplaying = v3rejectphase = v3selectkeepresult = false;
    for (v3flip* card : freshv3flipcards) card->Reset();
    offerCards(false);
}

void CardGame::offerCards(bool offered) const {
    cardFocus().SetActive(offered);
    page.show("ChooseWidget", offered);
}

void CardGame::prepare() {
    clearTable();
    freshv3flips = cardTurns(save().UpFreshTimer);
    v3resultpossible = shuffledDeck(chance());
    page.show("KeepWidget", false);
    page.setText("freshscore", texts().FindText("freshscorex", "%value", "0"));
    page.setText("ctext", texts().FindText(engine().platform().isPhone() ? "freshdescz2" : "freshdescz1"));
    showTurns();
}

Routine CardGame::play() {
    offerCards(true);
    cardFocus().SelectOption("flipcard1", true);
    page.show("StartWidget", false);
    music().PlayMusic(Track::Games, Track::GamesIntro);
    freshV3isplaying = true;
    while (!v3selectkeepresult) {
        co_await endOfFrame();
        if (!values.IgnoreInput) readControls();
    }
    freshV3isplaying = false;
    values.IgnoreInput = true;
    takeFood();
}

void CardGame::grantRewards() const {
    if (save().FreshV3BestResult) rewards().AddReward("freshgamebestresultv3");
}

void CardGame::readControls() {
    const bool confirmed = controls().wasPressed(Action::Confirm);
    if (v3rejectphase) {
        if (confirmed) freshv3chosekeep();
        // If both buttons are pressed in one frame, keeping wins: it ends awaitsVerdict, and the
        // pass is then refused.
        if (controls().wasPressed(Action::Cancel)) freshv3chooseskip();
    } else if (awaitsCard()) {
        moveFocus();
        if (confirmed) FreshV3ClickCard(cardFocus().SelectedOption);
    }
}

bool CardGame::awaitsCard() const {
    const auto isTurning = [](const v3flip* card) { return card->FlippingActive; };
    return freshV3isplaying && !v3rejectphase && !values.IgnoreInput &&
           std::none_of(freshv3flipcards.begin(), freshv3flipcards.end(), isTurning);
}

void CardGame::FreshV3ClickCard(std::string_view name) {
    const auto isNamed = [name](const v3flip* card) { return card->object().name() == name; };
    const auto card = std::find_if(freshv3flipcards.begin(), freshv3flipcards.end(), isNamed);
    // Clicks arrive here without passing readControls, so the phase is checked again. A name that
    // belongs to no card is ignored.
    if (!awaitsCard() || card == freshv3flipcards.end()) return;
    // Picking a card that is already face up costs no turn and no value.
    if ((*card)->hasbeenflip) return sounds().PlayUISound(Sound::WrongPick);

    // The deck holds 15 values and at most 5 are drawn in a game, so there is a front value for
    // each turn.
    v3lastresult = v3resultpossible.front();
    v3resultpossible.erase(v3resultpossible.begin());
    (*card)->FlipOver(v3lastresult);
    // Input stays shut until V3FlipOverFinal, which keeps a second card from being turned
    // meanwhile.
    values.IgnoreInput = true;
    sounds().PlayUISound(Sound::CardTurned);
    offerCards(false);
}

void CardGame::V3FlipOverFinal() {
    // A press from before the choice could be seen is no answer to it.
    spendPresses();
    values.IgnoreInput = false;
    sounds().PlayUISound(Sound::RightPick);
    // The turn is counted before the choice is shown, so after the last one 1 - 1 = 0 and the pass
    // button is disabled.
    freshv3flips = std::max(freshv3flips - 1, 0);
    showTurns();

    const float freshness = cardDishes[v3lastresult].freshness;
    setFreshness(freshness);
    // Turning up the best card is enough for this saved flag, even if the player then passes it.
    // grantRewards reads it later.
    if (v3lastresult == bestCardValue) save().FreshV3BestResult = true;

    page.show("KeepWidget", true);
    page.enable("passv3", freshv3flips > 0);
    page.setText("resulttext", freshnessText("v3cardscore", freshness));
    v3rejectphase = true;
}

void CardGame::freshv3chosekeep() {
    if (!awaitsVerdict()) return;
    // v3rejectphase stays up, but awaitsVerdict is false from now on, so no second answer counts.
    // play() leaves its loop on the next check.
    v3selectkeepresult = true;
    page.show("KeepWidget", false);
}

void CardGame::freshv3chooseskip() {
    // The Cancel button reaches this method even when passv3 is disabled, so the turns left are
    // checked here too.
    if (!awaitsVerdict() || freshv3flips == 0) return;
    v3rejectphase = false;
    page.show("KeepWidget", false);
    offerCards(true);
    // A passed dish is worth nothing; the freshness starts from 0 until the next card is open.
    setFreshness(0);
}

void CardGame::showTurns() const {
    page.setText("misstext", texts().FindText("freshv3flips", "%value", freshv3flips));
}
