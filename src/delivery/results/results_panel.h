// The nineteen lines that sum up a delivery. They are written one by one, unless the player hurries them, and what each
// says takes effect as it appears: first the customer rating, then the tips, then the pay.
#pragma once

#include "core/feature.h"
#include "delivery/door/service_rules.h"
#include "engine/math/color.h"

class Image;

class ResultsPanel : public Feature {
public:
    // What the last delivery added to the money.
    float finalpay = 0;

    // For the order being delivered. Ends when the player has closed the panel.
    Routine present(TalkOutcome talk);
    bool isWriting() const { return stage == Stage::Writing; }
    bool awaitsClosing() const { return stage == Stage::Written; }

    void reset() override;

private:
    enum class Stage { Closed, Writing, Written };

    void configure(Fields& fields) override;
    void create() override;
    void open();
    Routine writeRating(TalkOutcome talk);
    Routine writePay(TalkOutcome talk);
    Routine waitForClosing();

    // Each waits its turn, with its sounds, and then writes the next line.
    Routine writeLine(std::string text, Color color);
    Routine writeTip(float tip);
    Routine pauseBeforeLine();
    bool takesItsTime();
    void write(std::string text, Color color);

    Handle<Image> stars;
    Stage stage = Stage::Closed;
    bool hasdelay = true;
    // The next line's number.
    int resulta = 0;
};

inline ResultsPanel& resultsPanel() {
    return feature<ResultsPanel>();
}
