// The talk at the door: the customer's opening line, then three choices of four (their name, a greeting and a
// pleasantry), each of which changes the customer rating at once and gets a reply.
#pragma once

#include "core/feature.h"
#include "delivery/door/service_rules.h"
#include "interface/input/action.h"

struct DeliverOrder;

class CustomerTalk : public Feature {
public:
    static constexpr std::array optionButtons{Action::TopButton, Action::LeftButton, Action::Cancel, Action::Confirm};

    // Of the talk that is going on, or of the last one.
    TalkOutcome outcome;

    Routine talkAbout(DeliverOrder order);
    bool awaitsAnswer() const { return dhcsclickactove; }
    // An answer given while no choice is up counts for nothing.
    void DHCSClick(int option);

    void reset() override;

private:
    using Options = std::array<std::string, optionCount>;
    struct Topic;

    void create() override;
    Routine askName(Options namestoshow);
    Routine askLine(const Topic* topic, Reaction* verdict);
    Routine ask(std::string titleKey, std::string subtitleKey, Options options);
    Routine react(Reaction reaction, std::string subject, double pause);

    std::string custname;
    bool dhcsclickactove = false;
    int dhcsclickresult = -1;
};

inline CustomerTalk& customerTalk() {
    return feature<CustomerTalk>();
}
