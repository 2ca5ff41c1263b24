// A game with money to spend on land and furniture.
#pragma once

#include "core/util/lists.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/home.h"
#include "playtest/bot/menu.h"
#include "playtest/bot/title.h"
#include "playtest/bot/walking.h"
#include "town/plots/plots.h"
#include "town/residents/residents.h"
#include "town_test.h"

class HomeTest : public TownTest {
protected:
    void beginWith(double money) {
        // Continuing a game gives back the controls that the first day's scene leaves locked.
        beginFreely();
        save().XXMoney = money;
        game().SubmitMiscInfo();
        launch();
        play("bot continue 0");
    }

    static forsalesign& plot(std::string_view id) { return *plots().find(id); }
    static bool earned(std::string_view reward) { return contains(save().RewardsEarned, reward); }
    static std::string idOf(const NHCObject* standing) { return standing ? standing->InternalName : ""; }

    // As if it had been bought and built on in an earlier sitting. `rebuild` puts it in the world.
    static void own(NHObjectSave record) {
        save().LandSectionsOwned.push_back(record.zoneid);
        *save().findPlot(record.zoneid) = std::move(record);
    }

    static void rebuild() {
        plots().FillMapWithNHO();
        residents().BuildNHMember();
    }

    void comeOutsideAgain() { play("bot goto MCHouse_0_F1\nbot goto MainNeighborhood"); }

    // Has the bot run one of its errands.
    template <class Errand, class... Args>
    auto bot(Errand errand, const Args&... args) {
        Bot player(test());
        return errand(player, args...);
    }

    void quitToTitle() {
        bot(openMenu);
        bot(saveAndQuit);
    }
};
