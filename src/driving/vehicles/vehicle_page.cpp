/*
 * Hands the focus back and forth between the vehicle chooser and a page laid over it. The derived
 * page fills itself in showCars, which every open calls, so open also serves to refresh a page
 * that is already showing.
 */
#include "driving/vehicles/vehicle_page.h"

#include "core/audio/sounds.h"
#include "interface/focus/focus_group.h"
#include "interface/input/devices.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"

ControllerSelectParent& VehiclePage::options() const {
    return focus(page);
}

void VehiclePage::open() {
    pages().SetMenuParentActive(page, false, false, true);
    options().SetActive(true);
    focus(vehicleChooser.name).SetActive(false);
    showCars();
    shown = true;
    options().NewPageUp(false);
    pages().ChangeWidgetEnable(page, "VUMMenu", !devices().touchOnly());
}

void VehiclePage::close() {
    pages().HideMenuParent(page, true, true);
    focus(vehicleChooser.name).SetActive(true);
    options().SetActive(false);
    shown = false;
    sounds().PlayUISound(Sound::PageClose);
}

// Unlike close, it makes no sound and leaves the chooser's focus as it is; it also stops routines,
// such as a purchase awaiting its answer.
void VehiclePage::reset() {
    stopAllRoutines();
    pages().HideMenuParent(page);
    options().SetActive(false);
    shown = false;
}
