// Asks a new game for the name of its neighbourhood: on a grid of keys for pads, or in a text field where there is a
// keyboard to type on. The entry follows the player's hands while it is open, and keeps the name typed so far. An
// empty name is replaced by a random one.
#pragma once

#include "core/feature.h"

class TextEntry;

class NameEntry : public Feature {
public:
    // The grid's widget and its focus group.
    static constexpr std::string_view keyGrid = "keyentrygamepad";

    bool keyboardopen = false;
    // The text field, and not the grid, is the one in use.
    bool keyboardnormalkeyboard = false;
    // The confirmed name, waiting for its game.
    std::string newgamenhsave;

    void ShowKeyboardEntry();
    // Back from the choice of courier: the grid keeps the name.
    void reopen();
    // Changes to the other way of entry when the player has picked up a pad or put it down for the keyboard. True
    // when it did.
    bool followDevice();

    // A key's own text, or "space", "delete", "random", "accept" or "exit".
    void KeyBoardKeyPress(const std::string& key);
    bool gridIsEmpty() const;
    void ConfirmKeyBoard();
    void CancelKeyboard() { leave(); }

    void ConfirmKeyboardNormal();
    void CancelKeyboardNormal() { leave(); }

private:
    void configure(Fields& fields) override;
    void create() override;
    bool wantsGrid() const;
    void openGrid(std::string name);
    void openTextField(std::string name);
    void type(std::string_view text);
    void hideEntry();
    void leave();
    Routine ConfirmKeyBoardCor(std::string name);

    Handle<TextEntry> NHEntryField;
    Handle<TextEntry> NHEntryFieldKeyboard;
};

inline NameEntry& nameEntry() {
    return feature<NameEntry>();
}
