// The bot living the courier's life: it meets people on its runs, and between runs it pays what it owes and treats
// itself to what the town sells. It remembers nothing but what the save holds, so a career can be taken up at any
// point.
#pragma once

class Bot;

void pursueCareer(Bot& bot, int runs);
