// A field that the player types into. It shows its value in a `label`, with a blinking caret while it has the keyboard
// focus. A click on its object's widget gives it the focus, unless `takesFocus` is off; being hidden takes it away.
// Typing stops at `maxLength` characters.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Label;

class TextEntry : public Component {
public:
    const std::string& value() const { return typed; }
    void setValue(std::string value);
    // In characters.
    int length() const;
    // As typing does: control characters, markup brackets and whatever goes past the limit are left out.
    void append(std::string_view text);
    void deleteLast();

    bool hasFocus() const { return focused; }
    void setFocus(bool on);

private:
    friend class PointerRouter;

    void configure(Fields& fields) override;
    void create() override;
    void update() override;
    void onDisable() override { setFocus(false); }
    void show();

    Handle<Label> label;
    std::string typed;
    int maxLength = 20;
    int framesFocused = 0;
    bool takesFocus = true;
    bool focused = false;
};
