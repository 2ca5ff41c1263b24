// A rich courier with the longest names, who is taken past everything the game can show, through the code that shows
// it, with a proofreader looking on. The stops follow each other in this order.
#pragma once

#include "playtest/proofreader.h"
#include "town/home_test.h"

struct textholder;

class Tour : public HomeTest {
protected:
    void seeTitlePages();
    void moveIn();
    void hearEveryone();
    void seeMenus();
    void seeEveryDoor();
    void furnishAndBuild();
    void takeOffers();
    void talkAtDoors();
    void playPrepGames();
    void pauseOnTheRoadAndReadASign();
    void deliverAtEveryHeat();
    void findEveryItem();

    // It has been read, or its key is spelt out in the code, or nothing ever shows it.
    bool isAccountedFor(const textholder& entry) const;

    Proofreader reader;

private:
    void glance();
    void watch();
    // The bot works on the run under way, or on a new one, until then.
    void workUntil(const std::function<bool()>& goal);
    void call(const std::string& handlerAndValue);
    // For what the game draws by chance: repeats the act until every text whose key begins with a stem has been read.
    void repeatUntilRead(std::initializer_list<std::string_view> stems, const std::function<void()>& act);
    void turnPages(const std::string& page, const std::string& nextButton, const std::function<void()>& onEach = {});
};
