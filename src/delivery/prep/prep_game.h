// Getting ready for a run: the player finds three things on a cluttered table within one time limit, and the order
// counts as well prepared. After two successes in a row a skip screen grants that at once. Either way the departure
// follows.
#pragma once

#include "core/feature.h"
#include "delivery/prep/prep_round.h"
#include "engine/scene/signal.h"

class PrepGame : public Feature {
public:
    // The page is gone and input is locked: time for the departure scene.
    Signal<> finished;

    // Once the run's car is chosen.
    void OpenPrep();

    bool awaitsStart() const { return prepawaitconfirm; }
    bool awaitsPick() const { return awaitpreppress; }
    bool offersSkip() const { return skipOffered; }
    const PrepRound& round() const { return dealt; }

    void reset() override;

private:
    enum class Outcome { Found, Wrong, TimeUp };

    void configure(Fields& fields) override;
    void create() override;

    Routine PrepGameInitStart();
    void PrepMainStart();
    Routine PrepMainGame();
    Routine awaitPick();
    void PrepGameClickIcon(int pick);
    Outcome outcome() const;
    void showOutcome() const;
    Routine PrepGameSkipCor();
    void finish();

    void PrepGameFillMap(bool preview);
    void layOutExample();
    void layOutRound();
    void putItem(int widget, std::string_view item, const Object& place) const;

    std::vector<Handle<Object>> PrepItemWidgets;
    std::vector<Handle<Object>> PrepPositions;
    std::vector<Handle<Object>> PrepPositionsFake;

    PrepRound dealt;
    float timeLeft = 0;
    int prepitemlastresult = 0;
    bool prepawaitconfirm = false;
    bool awaitpreppress = false;
    bool prepselectsuccess = false;
    bool skipOffered = false;
    bool prepskipbuttonpressed = false;
};

inline PrepGame& prepGame() {
    return feature<PrepGame>();
}
