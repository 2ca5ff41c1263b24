/*
 * Turns a card over and tells the card game when it lies face up. FlipOver takes the value to
 * show, sets its icon while that is still hidden and starts turnOver, which rotates the object by
 * frame time. A turned card ignores further flips until Reset.
 */
#include "delivery/freshness/v3flip.h"

#include "core/clickdata.h"
#include "delivery/freshness/card_deck.h"
#include "delivery/freshness/card_game.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace {

constexpr float degreesPerSecond = 90;
constexpr float edgeOn = 90;
constexpr float faceUp = 180;

} // namespace

void v3flip::configure(Fields& fields) {
    fields.require("FrontSprite", FrontSprite);
    fields.require("FoodIcon", FoodIcon);
    fields.read("myindex", myindex);
    if (!object().get<clickdata>()) fields.fail("a card must be a button");
}

void v3flip::start() {
    auto& record = *object().get<clickdata>();
    record.StatValue0 = myindex;
    record.StringFTC = object().name();
}

void v3flip::Reset() {
    stopAllRoutines();
    hasbeenflip = FlippingActive = false;
    FrontSprite->setSprite("cardback");
    FoodIcon->setEnabled(false);
    object().setTurn(0);
}

void v3flip::FlipOver(int value) {
    if (std::exchange(hasbeenflip, true)) return;
    FoodIcon->setSprite(cardDishes.at(value).sprite);
    startRoutine(turnOver());
}

Routine v3flip::turnOver() {
    FlippingActive = true;
    while (true) {
        // The limit makes the turn end at exactly 180, so the test that leaves the loop is sure to
        // be met.
        object().setTurn(std::min(object().turn() + frameTime() * degreesPerSecond, faceUp));
        // The pictures change once the card is edge-on, halfway through, where the swap hardly
        // shows.
        if (object().turn() >= edgeOn) {
            FrontSprite->setSprite("cardfront");
            FoodIcon->setEnabled(true);
        }
        if (object().turn() >= faceUp) break;
        co_await endOfFrame();
    }
    // Cleared before the call, so that V3FlipOverFinal finds this card already at rest.
    FlippingActive = false;
    feature<CardGame>().V3FlipOverFinal();
}
