// The catch game: food falls for as long as the time lasts, and the player slides the delivery bag under it. Every
// catch adds to the freshness.
#pragma once

#include "delivery/freshness/freshness_game.h"

#include <vector>

class freshv2itemdrop;

class CatchGame : public FreshnessGame {
public:
    // Units a second.
    static constexpr float bagSpeed = 240;

    CatchGame();

    // The item of that object name fell into the bag.
    void FreshnessV2ItemHit(const std::string& name);

    bool isPlaying() const { return freshv2isplaying; }
    float bagX() const { return FreshV2MainBag->localPosition().x; }
    const std::vector<Handle<freshv2itemdrop>>& items() const { return FreshV2DropItems; }

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;

    void prepare() override;
    Routine play() override;
    void grantRewards() const override;

    void setPlaying(bool playing);
    void dropWhenDue();
    void steerBag();
    // One frame's move: -1 is left and 1 right.
    void FreshnessV2Scroll(int direction);
    void v2bagpopstart();
    Routine v2bagpopcor();

    Handle<Object> FreshV2MainBag;
    std::vector<Handle<freshv2itemdrop>> FreshV2DropItems;
    // The buttons that move the bag while a finger or the mouse holds them.
    Handle<Object> FreshV2Left;
    Handle<Object> FreshV2Right;

    std::string v2lasthitname;
    int freshv2caughtthisround = 0;
    int fv2ticksforitem = 0;
    std::size_t fv2currentitem = 0;
    bool freshv2isplaying = false;
    bool v2bagpopactive = false;
};
