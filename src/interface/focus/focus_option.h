// One option of a focus group, on its button's object. Its id is the object's name unless the scene gives `idname`.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Button;
class ControllerSelectParent;
class clickdata;

class ControlSelectSub : public Component {
public:
    std::string idname;
    bool isenabled = true;
    bool ClickOnSelect = false;
    Handle<Button> myuibutton;
    Handle<clickdata> MyClickData;
    Handle<ControlSelectSub> ScrollUp;
    Handle<ControlSelectSub> ScrollDown;
    Handle<ControlSelectSub> ScrollLeft;
    Handle<ControlSelectSub> ScrollRight;

    // Moves the group's marks to this option.
    void Select(const ControllerSelectParent& group) const;

private:
    void configure(Fields& fields) override;
    void create() override;

    float leftoffset = 0;
    float rightoffset = 0;
    float topoffset = 0;
};

// Beside an option, it makes a click on the option select it too, before the button's handler runs.
class ButtonControlParent : public Component {
public:
    void DoClick();

private:
    void create() override;
};
