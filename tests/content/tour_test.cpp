#include "content/tour.h"

#include "core/text/texts.h"

namespace {

// A key that the code spells out is known to exist, and the careers read it wherever they meet it. A key that it puts
// together is proved only by showing it. So when this test names a text that it never read, either nothing can show
// that text, or a new family of texts needs a stop on the tour.
TEST_F(Tour, EveryTextIsFoundFilledInAndLegible) {
    seeTitlePages();
    moveIn();
    hearEveryone();
    takeOffers();
    talkAtDoors();
    playPrepGames();
    pauseOnTheRoadAndReadASign();
    deliverAtEveryHeat();
    findEveryItem();
    seeEveryDoor();
    furnishAndBuild();
    seeMenus();

    for (const std::string& fault : reader.faults()) ADD_FAILURE() << fault;
    std::string neverRead;
    for (const textholder& entry : texts().entries())
        if (!isAccountedFor(entry)) neverRead += entry.iname + ' ';
    EXPECT_EQ(neverRead, "");
}

} // namespace
