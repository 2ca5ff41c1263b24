// The card game: the player turns a card and either keeps its dish, whose worth becomes the freshness, or passes and
// turns another while turns are left. It has no time limit.
#pragma once

#include "delivery/freshness/freshness_game.h"

#include <vector>

class v3flip;

class CardGame : public FreshnessGame {
public:
    CardGame();

    // A card has finished turning.
    void V3FlipOverFinal();

    bool awaitsCard() const;
    // A card lies face up, to be kept or passed.
    bool awaitsVerdict() const { return v3rejectphase && !v3selectkeepresult; }
    int turnsLeft() const { return freshv3flips; }
    const std::vector<Handle<v3flip>>& cards() const { return freshv3flipcards; }

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;

    void prepare() override;
    Routine play() override;
    void grantRewards() const override;

    void clearTable();
    void offerCards(bool offered) const;
    void readControls();
    void FreshV3ClickCard(std::string_view name);
    void freshv3chosekeep();
    void freshv3chooseskip();
    void showTurns() const;

    std::vector<Handle<v3flip>> freshv3flipcards;

    // The values still to come; a card takes the first when it is turned.
    std::vector<int> v3resultpossible;
    int v3lastresult = 0;
    int freshv3flips = 0;
    bool freshV3isplaying = false;
    bool v3rejectphase = false;
    bool v3selectkeepresult = false;
};
