// Short cuts to the costliest places of the game. Unlike the bot, they write to the game's state.
#pragma once

class Bot;

// From launch, to outside the house with a building, a planting, a fence and a mailbox on every plot.
void standInBuiltNeighbourhood(Bot& bot);
// From launch, to the start of the longest drive that an order can ask for.
void setOffOnLongestDrive(Bot& bot, int road);
