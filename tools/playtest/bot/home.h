// The bot as a landowner and a decorator. Each of these walks to wherever it must, through doors, and ends when the
// player may act again. Those that buy something leave build mode off, and fail when it can't be had. A piece that
// stands in its room already is furnished, and left as it is.
#pragma once

#include "core/records/game_item.h"

#include <string_view>

class Bot;

void switchBuildMode(Bot& bot, bool on);
// Until the prompt of that plot or room is up. For one that the player owns, that takes build mode.
void goToSign(Bot& bot, std::string_view plotId);

void buyLand(Bot& bot, std::string_view plotId);
// These two stop at the preview.
void previewOnPlot(Bot& bot, std::string_view plotId, std::string_view entryId);
void previewFurniture(Bot& bot, std::string_view pieceId);
void buildOnPlot(Bot& bot, std::string_view plotId, std::string_view entryId);
void buyFurniture(Bot& bot, std::string_view pieceId);
void takePill(Bot& bot, pillactive kind);

// Each makes one purchase that leaves at least `keep` in hand, and says whether there was one to make. The first puts
// the cheapest new house or business on an empty plot, buying the nearest land if need be. The second puts the cheapest
// piece in a bare slot of a room that is open or, when none is bare, buys the cheapest that it doesn't own.
bool developNeighbourhood(Bot& bot, double keep = 0);
bool furnishHouse(Bot& bot, double keep = 0);
// Buys the nearest land and puts a wood, a field, a fence or a mailbox on it: the next in the catalogue each time.
bool plantNewLand(Bot& bot, double keep = 0);
