/*
 * Passes the drive's figures on to the gauges, labels and sprites of two pages. The gauges sit on
 * the top panel and the controls on the drive page, so they can appear at different times, and
 * hide takes both away. Drive calls showSpeed in each frame it moves the car and showProgress on
 * each drive tick.
 */
#include "driving/drive/dashboard.h"

#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "driving/drive/drive_rules.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

namespace {
constexpr Pages::Name page = "DriveControl";
} // namespace

void Dashboard::configure(Fields& fields) {
    fields.require("DriveAccel", DriveAccel);
    fields.require("DriveBreak", DriveBreak);
    fields.require("DriveTempFill", DriveTempFill);
    fields.require("DriveDistanceFill", DriveDistanceFill);
    fields.require("SpeedArrow", SpeedArrow);
}

void Dashboard::showGauges() {
    // Full heat and no distance, which stand until the first drive tick brings real values.
    showProgress(1, 0);
    pages().ChangeWidgetEnable("TopPanel", "DriveWidget1", true);
}

void Dashboard::showControls() {
    // No real speed equals -1, so the first showSpeed of a drive is sure to write.
    shownSpeed = -1;
    // A pedal that a key held down as the last drive ended must not drive this one.
    DriveAccel->setState(ButtonState::Normal);
    DriveBreak->setState(ButtonState::Normal);
    pages().ChangeWidgetEnable(page, "DriveWidget", true);
}

void Dashboard::hide() {
    pages().ChangeWidgetEnable("TopPanel", "DriveWidget1", false);
    pages().ChangeWidgetEnable(page, "DriveWidget", false);
}

void Dashboard::showSpeed(float speed, float drivemaxspeed) {
    // Stores the new speed and compares the old one in a single step. An unchanged speed returns
    // here, which spares the label and needle an update in every frame.
    if (std::exchange(shownSpeed, speed) == speed) return;
    pages().ChangeLabelText(page, "CurrentSpeed", LargeString(speed, 0));
    SpeedArrow->setSprite(needleSprite(speed, drivemaxspeed));
}

void Dashboard::showProgress(float heat, float distance) {
    DriveTempFill->setFillAmount(heat);
    DriveDistanceFill->setFillAmount(distance);
}

void Dashboard::showTurbo(int secondsLeft) {
    const bool ready = secondsLeft == 0;
    // The timer text brings the opening bracket and the format adds the closing one: 12 seconds
    // give the text followed by "12)".
    pages().ChangeLabelText(page, "turbotext",
                            ready ? texts().FindText("turboboostready")
                                  : fmt::format("{}{})", texts().FindText("turboboosttimer"), secondsLeft));
    pages().ChangeSprite(page, "Turbo", ready ? "turbo1" : "turbo2");
}
