/*
 * Steers the delivery car by turning the traffic into bands of road to keep out of or aim for.
 * driveWith takes the drive from the car's prompt through the help screen to the arrival and calls
 * the given driver over and over. Both drivers share threats and steer but aim for different
 * heights: safestHeight for the least danger, mostHarmfulHeight for the next hit. Input stays held
 * between glances, so driveWith lets go of it at the end.
 */
#include "playtest/bot/driving.h"

#include "core/maingame.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/drive.h"
#include "driving/traffic/drive_obstacle.h"
#include "driving/traffic/traffic.h"
#include "driving/turbo/turbo.h"
#include "engine/physics/box_collider.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/screen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int longestDriveFrames = 15'000;
constexpr int framesPerGlance = 4;
constexpr float lookAheadFrames = 150;
constexpr int pedalFinger = 5;

// A band of road that will be unsafe for the car's wheels in so many frames.
struct Threat {
    // Bounds for the car's own position, with the car's size already added: an obstacle from 40 to
    // 60 and a car at 20 whose grown outline runs from 10 to 32 give 28 to 70. The car can then be
    // treated as a point.
    float low;
    float high;
    float frames;
};

std::vector<Threat> threats() {
    const Rect car = drive().MainWorldCar->footprint().outline.grown({8, 3});
    const float carY = drive().MainWorldCar->position().y;
    std::vector<Threat> found;
    for (const Object* object : traffic().onRoad()) {
        const DriveObstacle* obstacle = object ? object->get<DriveObstacle>() : nullptr;
        if (!obstacle || obstacle->isKnockedOut()) continue;
        const Rect box = obstacle->collider().bounds();
        // Positive for an obstacle ahead, negative for one behind and 0 when the two overlap along
        // the road. Divided by the closing stride, a gap of 300 at 5 a frame is 60 frames; a
        // result below 0 means that they are drawing apart.
        const float gap = box.min.x > car.max.x ? box.min.x - car.max.x : std::min(0.0F, box.max.x - car.min.x);
        const float frames = gap == 0 ? 0 : gap / (strideAt(drive().drivecurrentspeed - obstacle->speed()) * 100);
        if (frames >= 0 && frames < lookAheadFrames)
            found.push_back({box.min.y - (car.max.y - carY), box.max.y + (carY - car.min.y), frames});
    }
    return found;
}

float safestHeight(float carY) {
    const std::vector<Threat> ahead = threats();
    const auto danger = [&](float y) {
        // A slight cost for moving, so that among equally clear heights the nearest wins. A band
        // met in 30 frames costs 2 / 40, or 0.05, as much as a move of 500.
        float sum = std::abs(y - carY) * 1e-4F;
        for (const Threat& threat : ahead) {
            const bool there = y > threat.low && y < threat.high;
            // Crossing a band counts too when it would arrive before the car is through, reckoned
            // at one unit of height a frame with 20 frames to spare.
            const bool onTheWay = std::max(y, carY) > threat.low && std::min(y, carY) < threat.high;
            if (there || (onTheWay && threat.frames < std::abs(y - carY) + 20))
                sum += (there ? 2 : 1) / (threat.frames + 10);
        }
        return sum;
    };
    const auto [lowest, highest] = std::minmax_element(traffic().lanes().begin(), traffic().lanes().end());
    float best = carY;
    for (int offset = -8; *lowest + offset <= *highest + 8; offset += 2)
        if (const float y = *lowest + offset; danger(y) < danger(best)) best = y;
    return best;
}

void accelerate(Bot& bot) {
    if (!bot.usesTouch()) return bot.player().hold(Action::Confirm);
    if (const auto pedal = pixelOf("DriveControl", "accelerate")) bot.player().touch(pedalFinger, *pedal);
}

// Where the next thing that it can still get to will be met.
float mostHarmfulHeight(float carY) {
    const auto wayTo = [carY](const Threat& threat) { return std::clamp(carY, threat.low, threat.high) - carY; };
    std::vector<Threat> ahead = threats();
    // Drops what the car can't reach in time, again at one unit a frame: a band 30 away that
    // arrives in 20 frames is given up.
    std::erase_if(ahead, [&](const Threat& threat) { return std::abs(wayTo(threat)) > threat.frames; });
    if (ahead.empty()) return (traffic().lanes().front() + traffic().lanes().back()) / 2;
    const Threat next = std::ranges::min(ahead, {}, &Threat::frames);
    return (next.low + next.high) / 2;
}

void steer(Bot& bot, float (*bestHeight)(float)) {
    const float carY = drive().MainWorldCar->position().y;
    const float offset = bestHeight(carY) - carY;
    holdDirection(bot, std::abs(offset) < 2 ? MoveDirection::none
                       : offset > 0         ? MoveDirection::up
                                            : MoveDirection::down);
}

void takeTheWheel(Bot& bot) {
    if (game().drivesectionpause) return bot.use(Action::Confirm, "DrivePause", "resume");
    steer(bot, safestHeight);
    accelerate(bot);
    if (turbo().isReady() && drive().drivecurrentspeed >= drive().profile.drivemaxspeed)
        bot.use(Action::LeftButton, "DriveControl", "turbobutton");
    bot.step(framesPerGlance);
}

void driveWith(Bot& bot, void (*atTheWheel)(Bot&)) {
    if (values.GameState == gamestate::maingame && !values.IgnoreInput) interact(bot);
    bot.waitFor("the road", [] { return values.GameState != gamestate::maingame; });
    bot.keepAt(
        "the end of the driving help", [] { return !game().drivehelpopen; },
        [&] {
            if (canClick("DriveHelpScreen", "dhelpexit")) bot.use(Action::Confirm, "DriveHelpScreen", "dhelpexit");
        });
    bot.keepAt(
        "the end of the drive", [] { return !drive().drivesectionactive; }, [&] { atTheWheel(bot); },
        longestDriveFrames);
    bot.player().releaseAll();
    bot.waitFor("the arrival", [] { return values.GameState == gamestate::dropoff && !values.IgnoreInput; });
}

} // namespace

void driveToCustomer(Bot& bot) {
    driveWith(bot, takeTheWheel);
}

void hitEverything(Bot& bot) {
    // No pedal is pressed here, and as steer steps no frame, keepAt steps one after each look.
    driveWith(bot, [](Bot& driver) { steer(driver, mostHarmfulHeight); });
}
