// A rich courier with the longest names, who is taken past everything the game can show, through the code that shows
// it, with a proofreader looking on. Each stop begins and ends with the courier free to walk.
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
    void deliverAtEveryHeat();
    void findEveryItem();

    // Its key is spelt out in the code, or it has been read.
    bool isAccountedFor(const textholder& entry) const;

    Proofreader reader;

private:
    void watch();
    void call(const std::string& handlerAndValue);
    // For what the game draws by chance: repeats the act until every text whose key begins with a stem has been read.
    void repeatUntilRead(std::initializer_list<std::string_view> stems, const std::function<void()>& act);
    void turnPages(const std::string& page, const std::string& nextButton, const std::function<void()>& onEach = {});
};
