// The parts of the display that everything in the town shares while the courier walks: the prompt that says what is in
// reach, the interact button that acts on it, and the main buttons with the on-screen pad.
#pragma once

#include <string>
#include <string_view>

void showPrompt(std::string text);
void hidePrompt();
// What it says, or last said.
std::string promptText();
// The courier walks the area and nothing covers it: no menu, talk, scene or page that has put its prompts away. Only
// then may something in reach offer itself again.
bool areaPromptsMayShow();

// Enables the interact button, with the text of that key on it.
void offerInteraction(std::string_view captionKey);
void withdrawInteraction();

// The plate that says what a street sign, a house front or a sale sign reads.
void showAddressPlate(std::string text, bool invitesConfirm);
void hideAddressPlate();

void showMainButtons(bool shown);
void enableMenuButton(bool enabled);
// The order, build and menu buttons.
void enableMainButtons();
// The mark on the order button.
void showOfferMark(bool shown);

// The main buttons and the on-screen pad together.
void showWalkingControls();
void hideWalkingControls();
