#include "interface/components.h"

#include "engine/scene/component_registry.h"
#include "interface/dialogue/dialogue.h"
#include "interface/dialogue/text_box.h"
#include "interface/effects/fades.h"
#include "interface/effects/fillbar.h"
#include "interface/effects/itemthrob.h"
#include "interface/effects/pointers.h"
#include "interface/effects/uianimation.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "interface/pages/button_auto_assign.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"

void registerInterfaceComponents(ComponentRegistry& registry) {
    registry.addFeature<Controls>("Controls");
    registry.addFeature<Pages>("Pages");
    registry.addFeature<FocusGroups>("FocusGroups");
    registry.addFeature<Dialogue>("Dialogue");
    registry.addFeature<TextBox>("TextBox");
    registry.addFeature<Fades>("Fades");
    registry.addFeature<Pointers>("Pointers");
    registry.addFeature<TopPanel>("TopPanel");

    registry.add<menuparent>("menuparent");
    registry.add<ButtonAutoAssign>("ButtonAutoAssign");
    registry.add<ControllerSelectParent>("ControllerSelectParent");
    registry.add<ControlSelectSub>("ControlSelectSub");
    registry.add<ButtonControlParent>("ButtonControlParent");
    registry.add<pointerbob>("pointerbob");
    registry.add<pointerbobworld>("pointerbobworld");
    registry.add<uianimation>("uianimation");
    registry.add<itemthrob>("itemthrob");
    registry.add<fillbar>("fillbar");
}
