/*
 * Turns keys into clicks for two catalogue menus, one for plots and one for furnishing, which
 * share all the code and differ only in their handlers' names. The menu's current layer decides
 * whether a press goes to the list of kinds, the list of entries or the preview. A press that was
 * used ends the pass, so no later section acts on it as well.
 */
#include "app/dispatch/sections.h"
#include "core/click_handlers.h"
#include "town/house/furnishing_menu.h"
#include "town/plots/plot_menu.h"

namespace {

using enum Action;
using Layer = CatalogueMenu::Layer;

// Names of click handlers. Both menus fill this by position, so reordering the fields would send
// presses to the wrong handlers.
struct Handlers {
    const char* chooseKind;
    const char* chooseEntry;
    const char* back;
    const char* buy;
    const char* cancel;
};

Pass listRows(const CatalogueMenu::List& list, const char* choose, const char* back) {
    ControllerSelectParent& options = focus(list.group);
    if (!options.isactive) return Pass::GoesOn;
    scrollOn({Down, Up}, options);
    // A list with room for more than one column is also scrolled sideways, by a whole column of
    // options at a time.
    if (list.capacity > list.perColumn) {
        if (pressedOnce(Right)) options.DoScrollMulti(1, list.perColumn);
        if (pressedOnce(Left)) options.DoScrollMulti(-1, list.perColumn);
    }
    const bool confirmed = pressedOnce(Confirm);
    if (const std::optional<int> row = optionNumber(options, list.prefix); confirmed && row) {
        clickHandlers().callWithValue(choose, *row);
        return Pass::Ends;
    }
    // A Confirm that gets here was on an option without a number, and leaves the list just as
    // Cancel does.
    if (!pressedOnce(StartButton, Cancel) && !confirmed) return Pass::GoesOn;
    clickHandlers().callWithWord(back, "exit");
    return Pass::Ends;
}

Pass previewRows(const CatalogueMenu& menu, const Handlers& handlers) {
    // While the entry can't be bought, Confirm is not used here and the pass goes on.
    if (menu.canPurchase() && pressedOnce(Confirm))
        clickHandlers().call(handlers.buy);
    else if (pressedOnce(StartButton, Cancel))
        clickHandlers().call(handlers.cancel);
    else
        return Pass::GoesOn;
    return Pass::Ends;
}

Pass menuRows(const CatalogueMenu& menu, const Handlers& handlers) {
    switch (menu.layer()) {
    case Layer::Kinds: return listRows(menu.parts.kinds, handlers.chooseKind, handlers.back);
    case Layer::Entries: return listRows(menu.parts.entries, handlers.chooseEntry, handlers.back);
    case Layer::Preview: return previewRows(menu, handlers);
    default: return Pass::GoesOn;
    }
}

} // namespace

Pass plotMenuRows() {
    return menuRows(plotMenu(),
                    {"NCCustumMCClick", "NC2CustumClick", "NCCustumClose", "NC3FinalConfirm", "NC3FinalCancel"});
}

Pass furnishingMenuRows() {
    return menuRows(furnishingMenu(),
                    {"HouseCClick1", "HouseCClick2", "HouseCustumClose", "HC3FinalConfirm", "HC3FinalCancel"});
}
