/*
 * Runs one falling item from its appearance to a catch or a landing. TurnOn picks a column and a
 * picture and starts ActiveCor, which waits, then lowers the object by frame time and checks it
 * against the bag as it goes. A catch is reported to CatchGame under the object's name. Both
 * outcomes end in Hide, which clears IsActive so that TurnOn works again.
 */
#include "delivery/freshness/freshv2itemdrop.h"

#include "core/maingame.h"
#include "delivery/freshness/catch_game.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace {

constexpr float startHeight = 325;
constexpr Vec2 wholeFall{0, -600};
// A whole fall takes 1 / 0.66, about 1.5 seconds, and ends at 325 - 600 = -275.
constexpr float fallsPerSecond = 0.66F;
constexpr float fadedAlpha = 100.0F / 255;
constexpr double warningSeconds = 1;
constexpr double lyingSeconds = 0.5;

} // namespace

void freshv2itemdrop::configure(Fields& fields) {
    mysprite = object().get<Image>();
    fields.read("mysprite", mysprite);
    fields.require("PossibleIcons", PossibleIcons);
    if (!mysprite || PossibleIcons.empty()) fields.fail("needs an image and something to show on it");
}

void freshv2itemdrop::check(ContentCheck& check) const {
    for (const std::string& icon : PossibleIcons) Picture::expect(scene(), icon, check);
}

void freshv2itemdrop::TurnOn() {
    // IsActive stays set while the item lies on the floor too, so a new drop has to wait for Hide.
    if (std::exchange(IsActive, true)) return;
    landed = false;
    const int x = chance().range(-fieldHalfWidth, fieldHalfWidth);
    appear(static_cast<float>(x), chance().pick(PossibleIcons), fadedAlpha);
    startRoutine(ActiveCor());
}

void freshv2itemdrop::Hide() {
    IsActive = false;
    mysprite->setEnabled(false);
    stopAllRoutines();
}

void freshv2itemdrop::ExamplePlacement() {
    appear(0, PossibleIcons.front(), 1);
}

void freshv2itemdrop::appear(float x, const std::string& icon, float alpha) {
    object().setLocalPosition({x, startHeight});
    mysprite->setSprite(icon);
    mysprite->setAlpha(alpha);
    mysprite->setEnabled(true);
}

Routine freshv2itemdrop::ActiveCor() {
    co_await seconds(warningSeconds);
    mysprite->setAlpha(1);
    const Vec2 from = object().localPosition();
    float progress = 0;
    while (!isInBag() && progress < 1) {
        progress += frameTime() * fallsPerSecond;
        // Progress can pass 1 in the last step; the limit keeps the item from sinking below its
        // landing height.
        object().setLocalPosition(from + wholeFall * std::min(progress, 1.0F));
        co_await endOfFrame();
    }
    // Tested again because the loop also ends at the floor, where a bag within reach still makes a
    // catch.
    if (isInBag()) {
        feature<CatchGame>().FreshnessV2ItemHit(object().name());
    } else {
        landed = true;
        mysprite->setAlpha(fadedAlpha);
        co_await seconds(lyingSeconds);
    }
    // Has to stay the last step, since Hide stops this object's routines, this one included.
    Hide();
}

bool freshv2itemdrop::isInBag() const {
    const Vec2 at = object().localPosition();
    return at.y < catchHeight && std::abs(at.x - feature<CatchGame>().bagX()) < bagReach;
}
