/*
 * Runs a button's click handlers and works out which state and sprite it shows. The state isn't
 * stored but derived on each call from the enabled switch, the held flag and the object that the
 * UI has as hovered, so only one button at a time can be in the hover state.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

void Button::configure(Fields& fields) {
    fields.read("hoverSprite", hover);
    fields.read("pressedSprite", pressed);
    fields.read("disabledSprite", disabled);
    fields.read("ignoresDoubleClick", ignoresDoubleClick);
}

void Button::check(ContentCheck& check) const {
    expectWidget(*this, check);
    for (const std::string* name : {&hover, &pressed, &disabled}) Picture::expect(scene(), *name, check);
}

void Button::create() {
    claimClicks(*this);
    if (const auto* image = object().get<Image>()) normal = image->spriteName();
}

// The live test comes first, so a refused click leaves the clicking flag as it was.
void Button::click() {
    // A handler may select this button's option, and some options click their button when they are selected.
    if (!isLive() || std::exchange(clicking, true)) return;
    clicked();
    clicking = false;
}

// The order decides: disabled outranks held, and held outranks hover.
ButtonState Button::state() const {
    if (!isEnabled()) return ButtonState::Disabled;
    if (held) return ButtonState::Pressed;
    return ui().hovered() == &object() ? ButtonState::Hover : ButtonState::Normal;
}

void Button::setState(ButtonState state) {
    held = state == ButtonState::Pressed;
    if (state == ButtonState::Hover) ui().setHovered(&object());
    // Hover is given up only if this button has it, so that another button's hover isn't cleared.
    if (state == ButtonState::Normal && ui().hovered() == &object()) ui().setHovered(nullptr);
}

void Button::setNormalSprite(std::string name) {
    normal = std::move(name);
    if (auto* image = object().get<Image>()) image->setSprite(normal);
}

void Button::setAllSprites(std::string name) {
    hover = pressed = disabled = name;
    setNormalSprite(std::move(name));
}

const std::string& Button::stateSprite() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    switch (state()) {
    case ButtonState::Hover: return hover;
    case ButtonState::Pressed: return pressed;
    case ButtonState::Disabled: return disabled;
    default: return none;
    }
}
