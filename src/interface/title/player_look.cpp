/*
 * Stores the courier's look and bag, and raises `changed` at every call, even when both stay the
 * same.
 */
#include "interface/title/player_look.h"

#include "core/animation/looks.h"
#include "core/maingame.h"

void PlayerLook::SetMCType(int charid, int charstatus) {
    // Looked up first, because at() throws on a bad index, before anything has been changed.
    const std::string walkTable = std::string(MCCharBase.at(charid)).append(MCCharBags.at(charstatus));
    game().MCCharId = charid;
    MCCharStatus = charstatus;
    changed.raise(walkTable);
}

void PlayerLook::setCarryingBag(bool carrying) {
    SetMCType(game().MCCharId, carrying ? 1 : 0);
}
