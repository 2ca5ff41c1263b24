#pragma once

// Pictures come and go for as long as the game runs. This keeps them from leaving ever more holes in the heap.
void returnLargeBlocksToSystem();
