// The heads-up display of play: money, clock, date and place, the tip box, and the column of main buttons. It keeps no
// state: every call works out what to show from the save record, the active area and the current orders.
#pragma once

#include "core/feature.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "interface/hud/hud_rules.h"

#include <vector>

class Widget;

class TopPanel : public Feature {
public:
    void UpdateTopPanel();
    // Shows the tip that fits the moment, if there is one.
    void TipBoxAdjust(bool forceoff);
    // Shows the main buttons that the active area allows, without gaps.
    void UpdateMainButtonPosition();
    // Where the tip box stands, in the interface's units, whenever the active area shows a tip; nothing where it shows
    // none.
    std::optional<Rect> tipBoxPlace() const;

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override;

    Handle<Widget> TipWidgetBG;
    // The interact, order, build and menu buttons.
    std::vector<Handle<Object>> MainButtonAnchors;
    std::vector<Vec2> MainButtonAnchorsSave;
};

inline TopPanel& topPanel() {
    return feature<TopPanel>();
}
