// The bot finding its way back from wherever someone else has left the game.
#pragma once

class Bot;

// Leaves every pause, menu and question that is no part of a delivery. From the title it continues the game last
// played, or else any, or else begins one. It ends on foot or at some point of a run.
void returnToPlay(Bot& bot);
// Opens the in-game menu as soon as the game allows it.
void playOnToMenu(Bot& bot);
// Ends at the title options. A game in play is saved.
void returnToTitle(Bot& bot);
// From the title options.
void resumeAnyGame(Bot& bot);
// The menu's key and button would open it now.
bool mayOpenMenu();
