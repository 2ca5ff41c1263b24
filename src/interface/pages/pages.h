// Every page by name, and the operations by which the whole game changes its interface: each takes a page's name and a
// child's name, and logs one line and does nothing when either is missing.
//
// A page is shown or hidden, and separately on the active list or not. Opening one with `clearothers` takes the others
// off that list but leaves them shown.
#pragma once

#include "core/feature.h"
#include "core/util/debug_log.h"
#include "engine/math/color.h"

#include <map>
#include <vector>

class menuparent;

class Pages : public Feature {
public:
    using Name = std::string_view;

    // As a sprite's name, it switches the sprite off.
    static constexpr Name noSprite = "whiteinvis";

    void add(menuparent& page);
    // Null when there is none.
    menuparent* find(Name page) const;
    // In the order they registered.
    const std::vector<Handle<menuparent>>& all() const { return registered; }
    bool isActive(Name page) const;

    void SetMenuParentActive(Name parent, bool clearothers = false, bool savecurrent = false, bool playsound = false);
    void HideMenuParent(Name parent, bool removeactive = true, bool playsound = false);
    // Hides the active pages and makes active those that were saved last.
    void CloseActiveMenu(bool skipsound);

    void ChangeLabelText(Name page, Name label, std::string text);
    void ChangeLabelText(Name page, Name label, std::string text, Color color);
    void ChangeLabelAlpha(Name page, Name label, float alpha);
    void ChangeSprite(Name page, Name sprite, Name spriteName);
    void ChangeSprite(Name page, Name sprite, Name spriteName, Color color);
    void ChangeSpriteAlpha(Name page, Name sprite, float alpha);
    // The last argument of these two can only enable or show, never the reverse.
    void ChangeButtonVisible(Name page, Name button, bool visible, bool enable = false);
    void ChangeButtonEnabled(Name page, Name button, bool enabled, bool visible = false);
    void ChangeButtonSprite(Name page, Name button, Name spriteName);
    bool ButtonIsEnabled(Name page, Name button) const;
    void ChangeWidgetEnable(Name page, Name widget, bool enable, bool openmenusound = false);
    void ChangeSpecGO(Name page, Name child, bool enable);

    // Run once by the next CloseActiveMenu.
    std::function<void()> MenuClose;

private:
    struct MenuBack {
        std::vector<menuparent*> PreviousLayer;
    };

    void create() override;
    menuparent* require(Name page, std::string_view complaint, int level = LogLevel::Important) const;
    bool isActive(const menuparent* page) const;

    std::map<std::string, Handle<menuparent>, std::less<>> MenuParents;
    std::vector<Handle<menuparent>> registered;
    std::vector<menuparent*> ActiveMenus;
    std::vector<MenuBack> ActiveMenusRevert; // the newest last
};

inline Pages& pages() {
    return feature<Pages>();
}
