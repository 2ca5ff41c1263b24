/*
 * Keeps an order's two deadlines: clock times worked out once from the minute budgets, and
 * countdowns that tick separately and decide whether pick-up and drop-off were on time.
 */
#include "core/records/deliver_order.h"

#include "core/save/calendar.h"
#include "core/save/miscinfo.h"

#include <algorithm>

void DeliverOrder::SetTimers(const miscinfo& record) {
    const auto setTime = [&](int budget, int& hour, int& minute) {
        // At 23:50 a budget of 30 makes 1460 minutes, which wraps to 0:20.
        const int due = record.CurrentHour * minutesPerHour + record.CurrentMinute + std::max(budget, 0);
        hour = due / minutesPerHour % hoursPerDay;
        minute = due % minutesPerHour;
    };
    setTime(MinutesToPickUp, pickuphour, pickupminute);
    setTime(MinutesToDropOff, dropoffhour, dropoffminute);
}

void DeliverOrder::PickUpOrder() {
    OrderPickedUp = true;
    PickedUpOnTime = pickupminutesleft > 0;
}

void DeliverOrder::DropOffOnTime() {
    DroppedOffOnTime = dropoffminutesleft > 0;
}

void DeliverOrder::TimerTick() {
    --pickupminutesleft;
    --dropoffminutesleft;
}
