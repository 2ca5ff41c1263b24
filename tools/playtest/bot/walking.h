// The bot on foot: about the active area, round whatever stands in the way, and through doors to other areas.
#pragma once

#include "playtest/bot/walk_map.h"

#include <string_view>

class AreaWarp;
class Bot;
class idlechar;
class restholder;

// How far inside or outside a range the bot aims, to be sure of it.
inline constexpr float rangeMargin = 2;

// Holds that one straight direction by key, pad or finger; `none` lets go. Steps nothing.
void holdDirection(Bot& bot, MoveDirection direction);

// To the nearest place where the goal holds. It reads on through any scene that interrupts it.
void walkTo(Bot& bot, std::string_view what, const WalkMap::Goal& goal);
// Until the courier is well within that range of the point.
void walkNear(Bot& bot, std::string_view what, Vec2 point, float range);
// Likewise until `prompted` holds, stepping out of range and back if that is what it takes.
void approach(Bot& bot, std::string_view what, Vec2 point, float range, const std::function<bool()>& prompted);
// Confirm, or by touch the interact button.
void interact(Bot& bot);

// Until its prompt is up.
void approach(Bot& bot, const AreaWarp& warp);
// Doors that are open at the present house level lead there.
bool canWalkTo(const restholder& area);
// These end when the player may act again.
void goToArea(Bot& bot, std::string_view name);
void talkTo(Bot& bot, const idlechar& character);

// The side from which a courier standing there can talk to that character, if any.
std::optional<MoveDirection> talkingSide(Vec2 place, const idlechar& character);
