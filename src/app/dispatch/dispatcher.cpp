#include "app/dispatch/dispatcher.h"

#include "app/development_keys.h"
#include "app/dispatch/sections.h"
#include "core/util/debug_log.h"
#include "core/values.h"
#include "delivery/orders/stacked_offer.h"
#include "interface/input/controls.h"

void Dispatcher::update() {
    if (inDevelopment()) actOnDevelopmentKeys();
    ControlProcess();
}

void Dispatcher::ControlProcess() {
    if (values.IgnoreInput) return;
    feature<Controls>().updateLatches();
    // It reads its own answer, and the press must not also open a door behind it.
    if (stackedOffer().isShown()) return;
    if (untilOneEnds({settingsSection, titleSection, nameEntrySection, menuSection, overlaySection, walkingSection,
                      orderSection}) == Pass::Ends)
        return;
    pickUpSection();
    chatSection(openchatboxdelay);
}
