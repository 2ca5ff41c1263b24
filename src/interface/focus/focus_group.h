// Lets keys or a pad drive one menu: the options below its object, one of which is selected and marked. The selection
// survives switching the group off and on. Find a group with `focus("name")`.
//
// Scene fields: `idname`, `mmparent` (the page that holds the options' buttons) and the marks `LeftSprite`,
// `RightSprite` and `TopSprite`. With `framed`, the top mark is sized to go round the option.
#pragma once

#include "core/feature.h"
#include "interface/focus/focus_option.h"

#include <map>
#include <vector>

class Widget;

class ControllerSelectParent : public Component {
public:
    // What SubEnable does to the button besides enabling or disabling it.
    enum class Visibility { Keep, Hide, Show };

    std::string idname;
    std::string SelectedOption;
    bool isactive = false;
    int currentindex = 0;
    std::vector<Handle<ControlSelectSub>> OptionList;

    // Null when there is none.
    ControlSelectSub* option(std::string_view id) const;
    ControlSelectSub* selected() const { return option(SelectedOption); }

    // On a phone a group only comes on while a pad is in use.
    void SetActive(bool isOn);
    void SelectOption(std::string_view id, bool playsound);
    // -1 is back, anything else forward. The first wraps round, the second stops at the ends.
    void DoScroll(int direction);
    void DoScrollMulti(int direction, int amount);

    void SubEnable(std::string_view id, bool isOn, Visibility hidebutton = Visibility::Keep);
    void DisableAllButton() { enableButtons(false); }
    void EnableAllButtons() { enableButtons(true); }

    // After the options have been refilled: select the first enabled one, or the nearest one back from here. The Alt
    // forms act only when the selection stands on a disabled option.
    void NewPageUp(bool playsound);
    void NewPageUpAlt(bool playsound);
    void NewPageDown(bool playsound);
    void NewPageDownAlt(bool playsound);

    Handle<Widget> LeftSprite;
    Handle<Widget> RightSprite;
    Handle<Widget> TopSprite;
    bool framed = false;

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void start() override;
    void showMarks() const;
    void enableButtons(bool enabled);
    void selectNearest(int from, int step, bool playsound);
    bool standsOnEnabled() const;
    int numberOfOption() const { return static_cast<int>(OptionList.size()); }

    std::string mmparent;
};

class FocusGroups : public Feature {
public:
    std::map<std::string, Handle<ControllerSelectParent>, std::less<>> ControlSelectMenus;
};

// Throws for a name that no group has: every group that code names exists in the scene.
ControllerSelectParent& focus(std::string_view group);
