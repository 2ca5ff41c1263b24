// The picture tiles: picture after picture lacks two pieces, and the player picks them from six. One time limit and
// three misses serve the whole game, and every picture that is completed adds to the freshness.
#pragma once

#include "delivery/freshness/freshness_game.h"
#include "delivery/freshness/tile_round.h"

class Image;

class TileGame : public FreshnessGame {
public:
    TileGame();

    bool awaitsPick() const { return roundRunning; }
    const TileRound& round() const { return dealt; }

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;

    void prepare() override;
    Routine play() override;
    void grantRewards() const override;

    Routine playRound();
    void PUFGClickTile(int key);
    void winRound();
    Routine showLoss() const;

    void PUFGFIllMap(std::string picture, int piecesToHide);
    void PUFGFillKeys() const;
    void showBoard() const;
    void showMisses() const;

    std::vector<Handle<Image>> PUFGSpriteList;
    std::vector<Handle<Object>> PUFGButtons;

    TileRound dealt;
    float timeLeft = 0;
    int PUFGmiss = 0;
    int roundsWon = 0;
    bool roundRunning = false;
    bool timedOut = false;
};
