// The box in which people speak. It shows one entry of the text table and pages through the entries linked to it. Each
// page begins with a reading delay, during which input is locked, and then waits for Confirm or a click.
#pragma once

#include "core/feature.h"
#include "engine/scene/signal.h"

struct textholder;

class TextBox : public Feature {
public:
    static constexpr float readingDelay = 1;

    // Raised once, when the last page closes, and then emptied.
    Signal<> TextBoxCloseAction;
    // Set while a page waits for the player.
    bool textboxpressnext = false;

    // The title is the entry's speaker unless another is given for the first page.
    void ShowTextBox(std::string_view keyname, float textdelay = readingDelay, std::string_view othertitle = {});
    // Shows it and waits until its last page has closed.
    Routine say(std::string keyname);
    void TextBoxClose() { textboxpressnext = false; }
    bool isOpen() const;

    void reset() override;

private:
    void create() override;
    Routine TextBoxNext(float textdelay);
    void finish();

    const textholder* CurrentTextBox = nullptr;
};

inline TextBox& textBox() {
    return feature<TextBox>();
}
