/*
 * Shows or hides the on-screen arrows and tells which of them is touched. What the mode wants is
 * kept apart from what is shown, so that the pad can return when a real one goes. The arrows read
 * the shared screengamepadactive flag each frame.
 */
#include "interface/input/touch_pad.h"

#include "core/maingame.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "MobileDPad";
// The position here is the index into MobileGamepadButtons. configure checks only the count, so
// the scene has to list the arrows in this order.
constexpr Action arrowOrder[] = {Action::Right, Action::Left, Action::Down, Action::Up};

} // namespace

void dpadbutton::configure(Fields& fields) {
    mybutton = object().get<Button>();
    if (!mybutton) fields.fail("needs a Button on its object");
}

void dpadbutton::update() {
    IsTouched = game().screengamepadactive && ui().isTouched(object());
    if (game().screengamepadactive) mybutton->setState(IsTouched ? ButtonState::Pressed : ButtonState::Normal);
}

void TouchPad::configure(Fields& fields) {
    fields.require("MobileGamepadButtons", MobileGamepadButtons);
    fields.require("NewGamePadObject", NewGamePadObject);
    if (MobileGamepadButtons.size() != std::size(arrowOrder)) fields.fail("the pad needs four arrows");
}

void TouchPad::create() {
    // The arrows are read while they are held, so a click on one has nothing left to do.
    onClick("GamePadClick", [] {});
}

void TouchPad::ShowGamePad() {
    wanted = true;
    followDevice();
}

void TouchPad::HideGamePad() {
    wanted = false;
    setShown(false);
}

void TouchPad::followDevice() {
    // Nothing to do while unwanted, as HideGamePad has already hidden the pad. EditGamePad shows
    // it even when a real pad is in use.
    if (wanted) setShown(devices().touchOnly() || game().EditGamePad);
}

void TouchPad::setShown(bool shown) {
    game().screengamepadactive = shown;
    if (shown) return pages().SetMenuParentActive(page);
    NewGamePadObject->setActive(false);
    pages().HideMenuParent(page);
}

bool TouchPad::isTouched(Action direction) const {
    for (std::size_t i = 0; i < std::size(arrowOrder); ++i)
        if (arrowOrder[i] == direction) return MobileGamepadButtons[i]->IsTouched;
    return false;
}
