// Makes the widget on its object clickable. A click is a press and a release on the same widget. A disabled button
// (setEnabled) looks it, and swallows clicks without acting.
//
// A skin shows the button's state by itself. An image of sprites may name `hoverSprite`, `pressedSprite` and
// `disabledSprite` in the scene. With `ignoresDoubleClick`, for buttons that spend money, a click that comes hard on
// the heels of another does nothing, also when that other one only opened its page.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <string>

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public Component {
public:
    Signal<> clicked;

    // Runs its handlers as a click would, unless it is disabled or switched off.
    void click();

    ButtonState state() const;
    // Shows Normal, Hover or Pressed at once. Disabled follows from setEnabled alone.
    void setState(ButtonState state);

    const std::string& normalSprite() const { return normal; }
    void setNormalSprite(std::string name);
    void setPressedSprite(std::string name) { pressed = std::move(name); }
    // One sprite for all four states.
    void setAllSprites(std::string name);
    // Empty when the image's own sprite serves for the present state.
    const std::string& stateSprite() const;

private:
    friend class PointerRouter;

    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void onDisable() override { held = false; }

    std::string normal;
    std::string hover;
    std::string pressed;
    std::string disabled;
    bool ignoresDoubleClick = false;
    bool held = false;
    bool clicking = false;
};
