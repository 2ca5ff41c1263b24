// From launch or the title options to where the player may first act.
#pragma once

class Bot;

void beginNewGame(Bot& bot);
void continueGame(Bot& bot, int slot);
