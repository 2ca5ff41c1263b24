// What a player can see of the pages, found by the names that the game itself uses for them.
#pragma once

#include "engine/math/vec2.h"

#include <optional>
#include <string>
#include <vector>

class Object;
class Widget;

// The name of the page that an object lies on; empty when it lies on none.
std::string pageOf(const Object& object);
// Null when no child of that name is on the screen.
Widget* shownWidget(const std::string& page, const std::string& child);
// The window pixel in the middle of that child, when it is on the screen.
std::optional<Vec2> pixelOf(const std::string& page, const std::string& child);
// The same, but it fails when the child isn't shown.
Vec2 shownPixelOf(const std::string& page, const std::string& child);
// It is on the screen and enabled, and nothing lies over it.
bool canClick(const std::string& page, const std::string& child);

// The enabled buttons that nothing lies over, from front to back.
struct ReachableButton {
    std::string page;
    std::string name;
    Vec2 pixel;
};
std::vector<ReachableButton> reachableButtons();
