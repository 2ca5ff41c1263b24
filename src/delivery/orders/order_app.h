// The delivery app on the courier's phone, which is the page "Orders". It shows a search or one offer, and takes the
// answer of its buttons. A run's first offer and a stacked one both appear on it.
#pragma once

#include "core/feature.h"

struct DeliverOrder;

class OrderApp : public Feature {
public:
    enum class Offer { First, Stacked };

    static constexpr std::string_view accept = "accept";
    static constexpr std::string_view reject = "reject";

    // The answer to the offer on show; empty until there is one.
    std::string orderselresult;

    void showSearch();
    void showSearchDots(int dots);
    // Also writes the drop-off time, as shown, into the order.
    void showOffer(DeliverOrder& order, Offer kind);
    // Until a button is clicked or `readKeys`, called once a frame, has set an answer.
    Routine awaitAnswer(void (*readKeys)()) const;
    void putAway();

    void allowRefusal(bool allowed);
    void showLeaveButtons(bool shown);

    void reset() override;

private:
    void create() override;
};

inline OrderApp& orderApp() {
    return feature<OrderApp>();
}

// Keeps an accepted order's two deadlines as the offer worded them, for the top panel.
void keepDeadlineTexts(DeliverOrder& order);
