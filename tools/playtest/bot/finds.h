// The bot picks up what lies about.
#pragma once

class Bot;

// Walks to one thing that lies in the active area and takes it. False when nothing does.
bool pickUpSomething(Bot& bot);
