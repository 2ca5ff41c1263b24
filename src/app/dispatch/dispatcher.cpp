#include "app/dispatch/dispatcher.h"

#include "app/development_keys.h"
#include "app/dispatch/sections.h"
#include "core/util/debug_log.h"
#include "core/values.h"

void Dispatcher::update() {
    if (inDevelopment()) actOnDevelopmentKeys();
    ControlProcess();
}

void Dispatcher::ControlProcess() {
    if (values.IgnoreInput) return;
    controls().updateLatches();
    if (untilOneEnds({settingsSection, titleSection, nameEntrySection, menuSection, overlaySection, walkingSection,
                      orderSection}) == Pass::Ends)
        return;
    chatSection(openchatboxdelay);
}
