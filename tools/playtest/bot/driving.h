// The bot at the wheel. It keeps its foot down, fires the turbo when it can and steers for the clearest stretch of
// road.
#pragma once

class Bot;

// From the parked car's prompt, or from anywhere in the drive, until the courier may walk at the other end.
void driveToCustomer(Bot& bot);
// The same way, but as slowly as the car goes and into all that it can reach.
void hitEverything(Bot& bot);
