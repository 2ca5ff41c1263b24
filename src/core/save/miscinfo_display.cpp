/*
 * Turns figures of the record into text for display, rounding the money amounts to cents first and
 * changing nothing in the record.
 */
#include "core/save/miscinfo.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"

#include <algorithm>
#include <numeric>

std::string miscinfo::RatingMultiString() const {
    return FloatToPercent(RatingMultiValue());
}

std::string miscinfo::ShowMoney() const {
    return "$" + LargeString(roundToCents(XXMoney), 0);
}

std::string miscinfo::ShowHouseLevel() const {
    return texts().FindText("hlvl" + std::to_string(HouseLevel));
}

std::string miscinfo::TotalDelivery() const {
    return LargeString(deliveries(), 0);
}

std::string miscinfo::AvgDelivery() const {
    const double total = std::accumulate(AllDeliveryScore.begin(), AllDeliveryScore.end(), 0.0);
    // With no deliveries the sum of 0 is divided by 1, so the average is zero.
    return formatCurrency(roundToCents(total / std::max(deliveries(), 1)));
}
