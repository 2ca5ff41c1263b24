// Slow changes that routines wait for: the screen going black and coming back, and the title being typed.
#pragma once

#include "core/feature.h"

class Fades : public Feature {
public:
    bool blacktofadeactive = false;

    // The screen stays black, and takes all clicks, until BlackToFade has ended.
    Routine FadetoBlack();
    Routine BlackToFade();

    // Types the text into a label, `delay` seconds to a character, and then, once per run, fades in that page's
    // "subtitle". A negative `soundontick` types silently.
    Routine SlowGrowText(std::string parent, std::string labelname, std::string text, float delay, float initdelay,
                         int soundontick);
    // `speed` is both the step of the alpha and the seconds between steps.
    Routine TextFadeIn(std::string parent, std::string label, float initdelay, float speed);
};

inline Fades& fades() {
    return feature<Fades>();
}
