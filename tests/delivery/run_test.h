// A fixture for tests that play delivery runs with the bot and step in along the way.
#pragma once

#include "core/maingame.h"
#include "delivery/orders/order_screen.h"
#include "delivery/results/results_panel.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "support/game_test.h"

class RunTest : public GameTest {
protected:
    // At home after the first run, when offers may be refused.
    void beginPastFirstRun() {
        begin();
        play("bot deliver");
    }

    // Stops within the run under way, or else the next one.
    void playUntil(const Bot::Condition& goal) {
        Bot bot(test());
        if (!bot.playUntil(goal, [&] { deliver(bot); })) bot.fail("came home first");
    }

    void playUntilOffer() {
        playUntil([] { return orderScreen().awaitsAnswer(); });
        step();
    }
    void playUntilOnFootIn(gamestate mode) {
        playUntil([mode] {
            return game().hascurrentoder && values.GameState == mode && !values.IgnoreInput && !game().StoryMode;
        });
    }
    void playUntilResults() {
        playUntil([] { return resultsPanel().awaitsClosing(); });
    }

    std::string line(int number) { return label("TopPanel", "labelb" + std::to_string(number)); }
    // Without its dollar or per cent sign.
    double figure(int number) {
        std::string text = line(number);
        std::erase(text, '$');
        return std::stod(text);
    }
};
