// What must hold however the game is played. Each fails with a Failure that says what it found.
#pragma once

class Bot;

void expectNoOverdraft();
// Every used slot's file reads back.
void expectSavesLoad();
// After a run: nothing is left open, dark or stopped, and the main buttons work.
void expectAllAtRest(Bot& bot);
