// The bot at the four mini-games. It plays them well, at about a quick person's pace, and can join one at any point.
#pragma once

class Bot;

// Plays or skips it, until its page has gone.
void playPrepGame(Bot& bot);
// From the press at the counter until the courier may walk again. For a stacked order it chooses to play.
void playFreshnessGame(Bot& bot);
