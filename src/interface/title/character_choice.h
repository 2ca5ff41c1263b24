// The choice of courier, which is the last step before every game, new or continued. The look is not saved.
#pragma once

#include "core/feature.h"

class CharacterChoice : public Feature {
public:
    // The page's widget and its focus group.
    static constexpr std::string_view group = "CharacterSelect";

    bool characterselectopen = false;

    void OpenCharSelect(bool fromnewgame);
    // Takes that look, 0 or 1, and asks whether to begin with it.
    void CharSelectClick(int charid);
    void CharSelectCancel();

private:
    void create() override;
    void close();
    Routine CharSelectAnimCor();
    Routine CharSelectCor();

    bool CharSelectNewGame = false;
};

inline CharacterChoice& characterChoice() {
    return feature<CharacterChoice>();
}
