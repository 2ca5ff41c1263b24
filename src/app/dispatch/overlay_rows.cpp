/*
 * Serves the pages that lie over others, with the save and quit menu ahead of the plot and
 * furnishing menus.
 */
#include "app/dispatch/sections.h"
#include "interface/saving/save_quit_menu.h"

namespace {

using enum Action;

Pass saveQuitRows() {
    SaveQuitMenu& menu = saveQuitMenu();
    if (!menu.sqmenuopen) return Pass::GoesOn;
    ControllerSelectParent& options = focus(SaveQuitMenu::group);
    scrollOn({Down, Up}, options);
    // Asked once and kept, because a second pressedOnce(Confirm) below would find the press spent.
    const bool confirmed = pressedOnce(Confirm);
    if (confirmed && options.SelectedOption != "CloseSQMenu") {
        options.SelectedOption == "SaveOnly" ? menu.SQSaveOnly() : menu.SQSaveQuit();
        return Pass::Ends;
    }
    // A confirmed "CloseSQMenu" comes down to here and closes the menu just as Cancel does.
    if (pressedOnce(Cancel, StartButton) || confirmed) menu.CloseSQMenu();
    return Pass::GoesOn;
}

} // namespace

Pass overlaySection() {
    return untilOneEnds({saveQuitRows, plotMenuRows, furnishingMenuRows});
}
