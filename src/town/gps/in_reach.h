// What the player is about to use or is looking for: the door whose prompt is up, the street sign and house front in
// reading reach, every street sign while a house there is still to be found, the houses of the street being read, the
// front of the restaurant with the order to pick up, the car that offers to drive off, and the pick-up at the courier's
// feet. Panels over the world keep these in sight, as they do the courier.
#pragma once

#include "engine/math/rect.h"

#include <vector>

// The pictures of those things, in world units.
std::vector<Rect> picturesInReach();
