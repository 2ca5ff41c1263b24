/*
 * Keeps the game's slow clocks. One routine works once a second, moving game time and refreshing
 * what depends on it; another submits the save at a longer interval.
 */
#include "app/ticks.h"

#include "core/maingame.h"
#include "delivery/orders/stacked_offer.h"
#include "interface/hud/top_panel.h"
#include "interface/input/devices.h"
#include "town/gps/gps_guide.h"
#include "town/plots/plots.h"

namespace {

constexpr double autosaveSeconds = 60;

void passGameMinute() {
    maingame& state = game();
    state.TimeTick(1);
    topPanel().UpdateTopPanel();
    // The clock and the panel move on without an order; the delivery minutes and order timers
    // below need one.
    if (!state.hascurrentoder || state.CurrentOrder.empty()) return;
    ++state.DeliveryMinutesActive;
    for (DeliverOrder& order : state.CurrentOrder) order.TimerTick();
}

void runClock() {
    if (!game().clockRuns()) return;
    save().SecondsPlayed += 1;
    // The second that reaches SecondsPerMinute completes the minute, and the count starts again
    // from 0.
    if (++save().CurrentTimeTick < maingame::SecondsPerMinute) return;
    save().CurrentTimeTick = 0;
    passGameMinute();
}

} // namespace

Routine OneSecondTick() {
    while (true) {
        runClock();
        plots().checkDistancesIfMoved();
        gps().redrawAfterWalking();
        stackedOffer().countDown();
        co_await seconds(1);
        devices().RefreshIcon(false);
    }
}

Routine OneMinuteTick() {
    while (true) {
        co_await seconds(autosaveSeconds);
        // Skipped on the title page and during an order; the next try comes a full interval later.
        if (values.GameState != gamestate::titlescreen && !game().hascurrentoder) game().SubmitMiscInfo();
    }
}

Routine UpdateCor() {
    while (true) co_await endOfFrame();
}
