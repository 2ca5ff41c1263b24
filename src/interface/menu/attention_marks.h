// The red marks on the menu button and on its tabs, which tell of something there that the player hasn't seen.
#pragma once

// Also plays the sound of a message that has just come.
void AdjustMessageEx();
void AdjustUpgradeEX();
void AdjustDebtEX();
void clearAttentionMarks();
