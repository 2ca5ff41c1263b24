// Pemmo turns up in a plaza, once, to tell the courier that things lie about to be found.
#pragma once

#include "engine/routines/routine.h"

bool isHiddenItemLessonDue();
// Lays out two things to find and takes the controls away until the lesson is over.
void beginHiddenItemLesson();
Routine HiddenItemTutorial();
