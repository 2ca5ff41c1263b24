// The in-game menu's last tab: save and play on, or save and go back to the title page.
#pragma once

#include "core/feature.h"

class SaveQuitMenu : public Feature {
public:
    // The menu's widget and its focus group.
    static constexpr std::string_view group = "SaveQuitMenuX";

    bool sqmenuopen = false;

    void OpenSQMenu();
    void CloseSQMenu();
    void SQSaveOnly();
    void SQSaveQuit();

private:
    void create() override;
    Routine InGameQuit();
};

inline SaveQuitMenu& saveQuitMenu() {
    return feature<SaveQuitMenu>();
}
