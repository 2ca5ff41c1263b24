// The bot at work. It takes every offer, stacked ones too, goes straight to the right counter and the right house, and
// says the right things at the door. It can take over at any point of a run.
#pragma once

class Bot;

// Finishes the run under way, or else a new one, and stands at home. With `onArriving`, it does that first in
// each plaza, restaurant and customer neighbourhood.
void deliver(Bot& bot, void (*onArriving)(Bot&) = nullptr);
