// Each of these plays a freshly launched game and reports what it cost.
#pragma once

#include <string_view>

class Playtest;

// That many frames in the window at the game's own pace: its CPU time, and how many frames a second were drawn. The
// scene is "title", "neighbourhood", "menu" or one of "road0" to "road3".
void measureScene(Playtest& test, std::string_view scene, int frames);
// What drawing costs through the title, every page of the menu and two deliveries, with everything seen for the first
// time.
void measureHitches(Playtest& test);

// The game logic of every frame of a career, and the memory it takes when it is drawn now and then.
void measureCareer(Playtest& test, int deliveries, bool drawn);
// How fast deliveries simulate without drawing.
void measureDelivery(Playtest& test);
// The last minute of the longest drive against its first.
void measureLongDrive(Playtest& test);
