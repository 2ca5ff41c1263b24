/*
 * Tracks the one sign and the one house front in reach, and turns that into the plate text and the
 * interact button. `update` notices arrivals and departures and calls the approach and leave
 * methods, which keep the flags in game() in step with the handles here. The interact action comes
 * in through takeNextStep, which starts a reading or hands over to the door visit. A finished
 * reading marks its object as read and runs the approach again, so the plate then shows what was
 * learned.
 */
#include "delivery/door/addresses.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "delivery/door/door_visit.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "interface/pages/pages.h"
#include "town/addresses/street.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/figures/chat.h"
#include "town/figures/mc_move.h"

namespace {

constexpr std::string_view page = "TopPanel";
// Without any perception. They come to just under as many seconds.
constexpr float signReadingLength = 3;
constexpr float houseReadingLength = 5;
constexpr float readPerTick = 0.0167F;

// Whoever stands in front of the courier may still be talked to; otherwise the button goes dark.
void offerNothingHere() {
    if (!chat().offerTalkAgain()) withdrawInteraction();
}

// With the caption of the interact button, if there is something to do.
void showAddress(std::string text, std::string_view actionKey = {}) {
    // DHSignExit and DHAddressLeave switch it back on.
    enableMenuButton(false);
    showAddressPlate(std::move(text), !actionKey.empty());
    actionKey.empty() ? offerNothingHere() : offerInteraction(actionKey);
}

} // namespace

void Addresses::configure(Fields& fields) {
    fields.read("DHFillbar", DHFillbar);
}

void Addresses::create() {
    // Someone who stepped in front of the courier here had taken the button. A reading has it back when it ends.
    chat().targetDropped.connect(this, [this] { offerWhatIsInReach(); });
}

// Does nothing during a food drop. With both in reach, the house takes the plate.
void Addresses::offerWhatIsInReach() {
    if (!areaPromptsMayShow() || game().fooddropprogress) return;
    if (game().DHHasAddress)
        DHAddressApproach(*DHActiveAddress);
    else if (game().DHSignIsClose)
        DHSignApproach(*DHCurrentSign);
}

void Addresses::update() {
    if (!game().area.NHDropOff || !areas().ActiveInterior) return;
    // Departures come before arrivals, so the courier can leave one sign and pick up the next in
    // the same frame.
    if (game().DHSignIsClose && !DHCurrentSign->isInReach()) DHSignExit();
    if (game().DHHasAddress && !DHActiveAddress->isInReach()) DHAddressLeave();
    for (DHStreetSign* sign : areas().ActiveInterior->StreetSigns) {
        // The flag makes an approach run once on arrival, not every frame. It also means the first
        // sign found holds its place until it is out of reach.
        if (!game().DHSignIsClose && sign->isInReach()) DHSignApproach(*sign);
        // dhhideaddress only stops new approaches here; a house already held stays until
        // DHAddressLeave.
        for (DHDropOff* front : sign->DropOffSpots)
            if (!game().DHHasAddress && !dhhideaddress && front->isInReach()) DHAddressApproach(*front);
    }
}

void Addresses::DHSignApproach(DHStreetSign& source) {
    DHCurrentSign = &source;
    game().DHSignIsClose = true;
    // A sign that has been read shows its text and offers no action; an unread one offers the
    // reading.
    source.HasBeenRead ? showAddress(source.DisplayText) : showAddress(texts().FindText("prereadsign"), "readaddress");
}

// The button said what the sign would do, and must not go on saying it.
void Addresses::DHSignExit() {
    // Cleared before offerWhatIsInReach, which would otherwise offer this sign again.
    game().DHSignIsClose = false;
    hideAddressPlate();
    enableMenuButton(true);
    offerNothingHere();
    offerWhatIsInReach();
}

void Addresses::DHAddressApproach(DHDropOff& source) {
    DHActiveAddress = &source;
    game().DHHasAddress = true;
    if (!source.HasBeenRead)
        showAddress(texts().FindText("unknownadd"), "readaddress");
    else if (source.IsAdress)
        showAddress(texts().FindText("correctaddress", "%value", source.MyAddress), "dropofforder");
    else
        showAddress(texts().FindText("address", "%value", source.MyAddress));
}

void Addresses::DHAddressLeave() {
    // Callable from outside at any time: without a house it leaves a sign's plate alone.
    if (!game().DHHasAddress) return;
    DHActiveAddress = nullptr;
    game().DHHasAddress = false;
    hideAddressPlate();
    enableMenuButton(true);
    offerNothingHere();
    offerWhatIsInReach();
}

// Unread things come first. At the right house, already read, with an unread sign also in reach,
// the key reads the sign, and only the next press drops off the order.
Addresses::Step Addresses::nextStep() const {
    const maingame& state = game();
    if (!state.hascurrentoder || state.fooddropprogress || state.TextDialogueOpen) return Step::Nothing;
    if (state.DHHasAddress && !DHActiveAddress->HasBeenRead) return Step::ReadHouse;
    if (state.DHSignIsClose && !DHCurrentSign->HasBeenRead) return Step::ReadSign;
    return state.DHHasAddress && DHActiveAddress->IsAdress ? Step::DropOff : Step::Nothing;
}

bool Addresses::takeNextStep() {
    switch (nextStep()) {
    // nextStep has already checked that the handle used in each case is set.
    case Step::ReadHouse: startRoutine(DHAddressStartRead()); return true;
    case Step::ReadSign: startRoutine(DHSignStartRead()); return true;
    case Step::DropOff: doorVisit().begin(*DHActiveAddress); return true;
    case Step::Nothing: break;
    }
    return false;
}

Routine Addresses::DHSignStartRead() {
    // Held locally, because DHCurrentSign may change while the reading waits.
    const Handle<DHStreetSign> sign = DHCurrentSign;
    courier().StopMove();
    co_await read("readprogresstwo", signReadingLength);
    sign->HasBeenRead = true;
    sounds().PlayUISound(Sound::SignRead);
    DHSignApproach(*sign);
}

Routine Addresses::DHAddressStartRead() {
    // Held locally, because DHAddressLeave clears DHActiveAddress and may run during the wait.
    const Handle<DHDropOff> front = DHActiveAddress;
    courier().face(MoveDirection::up);
    co_await read("readprogress", houseReadingLength);
    front->HasBeenRead = true;
    sounds().PlayUISound(front->IsAdress ? Sound::RightHouse : Sound::WrongHouse);
    // Tested before the count goes up, so the reward needs the right house to be the first one
    // read since the count was 0.
    if (front->IsAdress && game().DHPerfectPick == 0) rewards().AddReward("PerfectAddress");
    game().DHPerfectPick += 1;
    // Shows the address, and offers the drop-off if it is the right house.
    DHAddressApproach(*front);
}

// The key is taken by value so that the routine owns it across its waits. Input stays locked until
// the bar is full.
Routine Addresses::read(std::string titleKey, float length) {
    values.IgnoreInput = true;
    withdrawInteraction();
    hideAddressPlate();
    sounds().PlayUISound(Sound::ReadingBegins);
    pages().ChangeLabelText(page, "dh read title", texts().FindText(titleKey));
    pages().ChangeWidgetEnable(page, "AddressRead", true);

    // The perception upgrade shortens the reading: if boost times level is 0.2, a house takes 4
    // instead of 5.
    length *= 1 - maingame::upperboost * static_cast<float>(save().UpPer);
    for (float progress = 0; progress < length;) {
        // At a walkTick of 1, a length of 3 takes 180 frames, since 179 steps of 0.0167 reach only
        // 2.99.
        progress += walkTick() * readPerTick;
        DHFillbar->setFillAmount(progress / length);
        co_await endOfFrame();
    }
    pages().ChangeWidgetEnable(page, "AddressRead", false);
    values.IgnoreInput = false;
}

void Addresses::reset() {
    // A stopped reading can't take its own bar down, so that is done below.
    stopAllRoutines();
    dhhideaddress = game().DHSignIsClose = game().DHHasAddress = false;
    DHCurrentSign = nullptr;
    DHActiveAddress = nullptr;
    hideAddressPlate();
    pages().ChangeWidgetEnable(page, "AddressRead", false);
}
