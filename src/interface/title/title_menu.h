// The title page's own options: the sequence that brings them up at launch, the credits, quitting, and links.
#pragma once

#include "core/feature.h"

inline constexpr std::string_view titlePage = "mainmenu";
// The options' widget and their focus group.
inline constexpr std::string_view titleOptions = "mmbuttonwidget";
// The game's name and the line under it.
inline constexpr std::string_view titleTexts = "textwidget";

class TitleMenu : public Feature {
public:
    bool creditsopen = false;

    // Types the name, starts the music, reads the slots and offers the options. Start-up starts it once.
    Routine InitialStartCor();
    // Shows the options as the slot files allow them, with the first one selected.
    void offerOptions();
    // Shows or hides the options and switches their group with them.
    void showOptions(bool shown);
    void playMusic();

    void OpenCreditsMenu();
    void CloseCreditMenu();
    void QuitGameMM() { startRoutine(TitleQuit()); }

private:
    void configure(Fields& fields) override;
    void create() override;
    Routine awaitPlatformServices();
    Routine TitleQuit();

    std::string supportAddress;
};

inline TitleMenu& titleMenu() {
    return feature<TitleMenu>();
}

// Marks the platform's services ready, on the builds that have any.
void StartAPI();
std::string buildtext();
