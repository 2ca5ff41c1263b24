/*
 * Runs a timed vibration on the active pad, with a shared flag barring a second one meanwhile.
 */
#include "interface/input/rumble.h"

#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/input/input.h"

void Rumble::TryRumble(float intensity, float duration) {
    if (!game().RumbleActive && game().Settings.DoRumble) startRoutine(BegingRumble(intensity, duration));
}

Routine Rumble::BegingRumble(float intensity, float duration) {
    const Handle<Pad> pad = engine().input().activePad();
    if (!pad) co_return;
    game().RumbleActive = true;
    pad->vibrate(intensity);
    co_await seconds(duration);
    // The pad may have gone during the wait. The flag is cleared regardless, or no later rumble
    // could start.
    if (pad) pad->stopVibration();
    game().RumbleActive = false;
}
