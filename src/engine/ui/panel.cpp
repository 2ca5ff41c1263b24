/*
 * Panels join their Ui's list when enabled and leave it when disabled.
 */
#include "engine/ui/panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui.h"

void Panel::configure(Fields& fields) {
    fields.read("depth", layer);
}

void Panel::onEnable() {
    ui().panels.push_back(this);
}

void Panel::onDisable() {
    std::erase(ui().panels, this);
}
