// The frame that the three freshness games share: a word from the counter, the page with its start panel, the game's
// own play, the result, and the return to walking. A game sets the freshness of the order at the counter, which raises
// the pay.
#pragma once

#include "core/feature.h"
#include "delivery/games/game_page.h"

class FreshnessGame : public Feature {
public:
    void StartPUFG();

    std::string_view pageName() const { return page.name(); }
    bool awaitsStart() const { return pufgawaitstart; }

    void reset() override;

protected:
    // The game opens with one of the first `introTexts` lines from the counter.
    FreshnessGame(std::string_view pageName, int introTexts) : page(pageName), introTextCount(introTexts) {}

    // Sets the page up behind the start panel.
    virtual void prepare() = 0;
    // From the start until the food is taken, with input locked.
    virtual Routine play() = 0;
    virtual void grantRewards() const = 0;

    void PUFGMainStart() { pufgawaitstart = false; }
    void setFreshness(float freshness) const;
    void showFreshness() const;
    // A text with a freshness, in percent, in it.
    static std::string freshnessText(std::string_view key, float freshness);
    // Of the games that are played against the clock.
    static float timeLimit();

    const GamePage page;

private:
    void OpenPUFG();
    Routine PUFGMainCor();
    Routine awaitStart();

    int introTextCount;
    bool pufgawaitstart = false;
};
