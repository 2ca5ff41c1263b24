// What happens at the pickup counter whether a freshness game is played or skipped.
#pragma once

struct DeliverOrder;

// The run's newest order. Don't keep it across a wait.
DeliverOrder& orderAtCounter();
// Marks that order picked up, and takes its bag off the counter.
void takeFood();
// The courier turns from the counter, bag in hand, and the player has control again.
void returnToWalking();
