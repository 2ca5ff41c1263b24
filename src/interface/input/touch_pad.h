// The four arrows on the screen with which a phone's player walks and steers. Modes hide the pad when they begin and
// show it when they end; on other platforms, or with a real pad in use, showing it does nothing.
#pragma once

#include "core/feature.h"
#include "interface/input/action.h"

#include <vector>

class Button;

// One arrow. It looks pressed exactly while a finger is on it, also one that slid there.
class dpadbutton : public Component {
public:
    bool IsTouched = false;

private:
    void configure(Fields& fields) override;
    void update() override;
    void onDisable() override { IsTouched = false; }

    Handle<Button> mybutton;
};

class TouchPad : public Feature {
public:
    void ShowGamePad();
    void HideGamePad();
    // A real pad has come or gone.
    void followDevice();

    // Whether a finger is on the arrow of Left, Right, Up or Down.
    bool isTouched(Action direction) const;

private:
    void configure(Fields& fields) override;
    void create() override;
    void setShown(bool shown);

    // The mode of the game has a use for it.
    bool wanted = false;
    // Right, left, down, up.
    std::vector<Handle<dpadbutton>> MobileGamepadButtons;
    // The place of an on-screen stick. It is only ever switched off.
    Handle<Object> NewGamePadObject;
};

inline TouchPad& touchPad() {
    return feature<TouchPad>();
}
