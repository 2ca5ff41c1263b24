// What the program tells the player before the game has a window of its own, or when it can't have one: a line on
// standard error and, for a player who started it from a desktop menu and sees no terminal, the same words in a box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// Shows a title and a text where there is a display to show them on.
using ErrorBox = std::function<void(const std::string& title, const std::string& text)>;

// Says the first line of the reason, and gives the status for the program to end with.
int refuse(std::string_view reason, int status);
// As refuse, and shows the same words in a box.
int refuseAloud(std::string_view reason, int status, const ErrorBox& box);
// Another copy of the game holds the data folder.
int refuseSecondCopy(const std::string& dataFolder, const ErrorBox& box);
// Says that no lock could be had on the data folder, so that another copy could use it as well.
void warnUnlocked(const std::string& dataFolder, std::error_code why);

// A name such as a folder's as one line shows it: whole, with a line break or another control character as an escape.
std::string oneLineName(std::string_view name);
