/*
 * Guards the turbo with a cool-down and fires its effect. DrivePressBoost fills driveboosttimer
 * and sets driveboostactive; DriveTurboCor counts the timer down, while the flag is cleared by the
 * effect. readyForDrive has to run for each drive, because the countdown ends when the game leaves
 * the driving state.
 */
#include "driving/turbo/turbo.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/dashboard.h"
#include "driving/drive/drive.h"
#include "driving/turbo/tireflameboost.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "interface/input/rumble.h"

void Turbo::configure(Fields& fields) {
    fields.require("TireFlameSkidMarksEffectSource", TireFlameSkidMarksEffectSource);
    fields.require("MainWorldObjects", MainWorldObjects);
}

void Turbo::create() {
    onClick("DrivePressBoost", [this] { DrivePressBoost(); });
}

void Turbo::reset() {
    stopAllRoutines();
    driveboostactive = false;
    driveboosttimer = 0;
}

void Turbo::readyForDrive() {
    // Stops a countdown that may still be running; two at once would shorten the cool-down.
    reset();
    startRoutine(DriveTurboCor());
}

void Turbo::DrivePressBoost() {
    if (!isReady()) return;
    driveboosttimer = drive().profile.driveboostmax;
    dashboard().showTurbo(driveboosttimer);
    driveboostactive = true;
    scene()
        .instantiate(*TireFlameSkidMarksEffectSource, {}, MainWorldObjects)
        .get<tireflameboost>()
        ->TurnOn(*drive().MainWorldCar);
    sounds().PlayUISound(Sound::Turbo);
    rumble().TryRumble(1, 2);
}

Routine Turbo::DriveTurboCor() {
    // The passes keep their own beat, whenever the button is pressed: a timer of 10 runs out after
    // nine to ten seconds. A paused section skips the count but still waits its second, as
    // `continue` goes on to the co_await.
    for (; values.GameState == gamestate::driving; co_await seconds(1)) {
        if (game().drivesectionpause) continue;
        if (driveboosttimer > 0) --driveboosttimer;
        dashboard().showTurbo(driveboosttimer);
    }
}
