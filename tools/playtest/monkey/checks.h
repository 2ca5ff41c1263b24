// What must hold however the game is played. Each fails with a Failure that says what it found.
#pragma once

class Bot;

// In every frame: money is not below zero, and no two modes are under way at once.
void expectSoundFrame();
// Every used slot's file reads back.
void expectSavesLoad();
// After a run: nothing is left open, dark or stopped, and the main buttons work.
void expectAllAtRest(Bot& bot);
