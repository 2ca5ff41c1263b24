/*
 * Enters the interface's classes in the component registry, under text names and in two groups.
 * Classes such as Dialogue, TextBox and Fades, which derive from Feature and are reached through
 * accessors like dialogue(), go through addFeature. Classes such as fillbar, Fountain and
 * itemthrob, which derive from Component and work on their own object, go through add. The code
 * keeps no state of its own.
 */
#include "interface/components.h"

#include "engine/scene/component_registry.h"
#include "interface/dialogue/dialogue.h"
#include "interface/dialogue/text_box.h"
#include "interface/effects/fades.h"
#include "interface/effects/fillbar.h"
#include "interface/effects/fountain.h"
#include "interface/effects/itemthrob.h"
#include "interface/effects/pointers.h"
#include "interface/effects/pop_on_change.h"
#include "interface/effects/uianimation.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/input/beside_icon.h"
#include "interface/input/controls.h"
#include "interface/input/devices.h"
#include "interface/input/disconnect_pause.h"
#include "interface/input/pointer_components.h"
#include "interface/input/rumble.h"
#include "interface/input/touch_pad.h"
#include "interface/menu/character_upgrades.h"
#include "interface/menu/debt_page.h"
#include "interface/menu/delivery_upgrades.h"
#include "interface/menu/in_game_menu.h"
#include "interface/menu/inbox.h"
#include "interface/menu/reward_list.h"
#include "interface/menu/reward_popup.h"
#include "interface/menu/settings_page.h"
#include "interface/pages/button_auto_assign.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "interface/saving/save_notice.h"
#include "interface/saving/save_quit_menu.h"
#include "interface/saving/slot_list.h"
#include "interface/title/character_choice.h"
#include "interface/title/name_entry.h"
#include "interface/title/passer_by.h"
#include "interface/title/player_look.h"
#include "interface/title/title_menu.h"

// The registry belongs to the caller and is only filled here. Each entry joins a type to a string
// spelled exactly like it, capitals included, so menuparent stays in lower case. The compiler
// checks the type but not the string: a slip inside the quotes still builds, and the name then no
// longer matches its class.
void registerInterfaceComponents(ComponentRegistry& registry) {
    // Other code fetches these by type, as feature<TextBox>() does, so a new class with an
    // accessor of that kind belongs in this group.
    registry.addFeature<Controls>("Controls");
    registry.addFeature<Pages>("Pages");
    registry.addFeature<FocusGroups>("FocusGroups");
    registry.addFeature<Dialogue>("Dialogue");
    registry.addFeature<TextBox>("TextBox");
    registry.addFeature<Fades>("Fades");
    registry.addFeature<Pointers>("Pointers");
    registry.addFeature<TopPanel>("TopPanel");
    registry.addFeature<Devices>("Devices");
    registry.addFeature<DisconnectPause>("DisconnectPause");
    registry.addFeature<Rumble>("Rumble");
    registry.addFeature<TouchPad>("TouchPad");
    registry.addFeature<TitleMenu>("TitleMenu");
    registry.addFeature<NameEntry>("NameEntry");
    registry.addFeature<CharacterChoice>("CharacterChoice");
    registry.addFeature<PlayerLook>("PlayerLook");
    registry.addFeature<SlotList>("SlotList");
    registry.addFeature<SaveNotice>("SaveNotice");
    registry.addFeature<SaveQuitMenu>("SaveQuitMenu");
    registry.addFeature<InGameMenu>("InGameMenu");
    registry.addFeature<RewardListPage>("RewardListPage");
    registry.addFeature<RewardPopup>("RewardPopup");
    registry.addFeature<Inbox>("Inbox");
    registry.addFeature<DebtPage>("DebtPage");
    registry.addFeature<CharacterUpgrades>("CharacterUpgrades");
    registry.addFeature<DeliveryUpgrades>("DeliveryUpgrades");
    registry.addFeature<SettingsPage>("SettingsPage");

    // These hold state for one object: a fillbar has its own images and captions, an itemthrob its
    // own scale at rest.
    registry.add<menuparent>("menuparent");
    registry.add<ButtonAutoAssign>("ButtonAutoAssign");
    registry.add<ControllerSelectParent>("ControllerSelectParent");
    registry.add<ControlSelectSub>("ControlSelectSub");
    registry.add<ButtonControlParent>("ButtonControlParent");
    // The shared base BobbingPointer has no entry. Only pointerbob and pointerbobworld fill in
    // MySprite, which its TurnOn and TurnOff rely on.
    registry.add<pointerbob>("pointerbob");
    registry.add<pointerbobworld>("pointerbobworld");
    registry.add<uianimation>("uianimation");
    registry.add<itemthrob>("itemthrob");
    registry.add<PopOnChange>("PopOnChange");
    registry.add<Fountain>("Fountain");
    registry.add<fillbar>("fillbar");
    registry.add<AutoIcon>("AutoIcon");
    registry.add<BesideIcon>("BesideIcon");
    registry.add<dpadbutton>("dpadbutton");
    registry.add<hidemobile>("hidemobile");
    registry.add<gamepadmouse>("gamepadmouse");
    registry.add<SaveLoadButton>("SaveLoadButton");
    registry.add<messageholder>("messageholder");
    registry.add<PasserBy>("PasserBy");
}
