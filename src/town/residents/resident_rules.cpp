/*
 * Draws a new resident's personality, name and look, and works out which looks remain for
 * visitors. All randomness comes from the generator passed in, and neither function changes the
 * lists it is given.
 */
#include "town/residents/resident_rules.h"

#include "core/animation/looks.h"
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "engine/platform/random.h"

namespace {

using enum NHCharPersonality;

constexpr std::array namedCharacters{nippa, gulmo, darvy, kopel, zabel, wixel, morva, yoss};
constexpr std::array generalPersonalities{angry, hopeless, curious, optimistic, supportive, passive};

NHCharPersonality drawPersonality(const std::vector<NHChar>& neighbours, Random& random) {
    std::vector<NHCharPersonality> pool(namedCharacters.begin(), namedCharacters.end());
    // Runs before the general personalities join the pool, so only named characters are used up.
    // With three of them housed, five named and six general remain, eleven in all; with all eight
    // housed, the pool still holds six.
    for (const NHChar& neighbour : neighbours) std::erase(pool, neighbour.person);
    pool.insert(pool.end(), generalPersonalities.begin(), generalPersonalities.end());
    return random.pick(pool);
}

} // namespace

NHChar drawResident(std::string homearea, const std::vector<NHChar>& neighbours, const Texts& words, Random& random) {
    NHChar resident{.homearea = std::move(homearea), .person = drawPersonality(neighbours, random)};
    if (contains(namedCharacters, resident.person)) {
        const std::string id(nameOf(resident.person));
        resident.displayname = words.FindText("nhchar" + id);
        // The sprite carries the character's own name, except for nippa.
        resident.spriteid = resident.person == nippa ? "tear_smile" : id;
    } else {
        const bool isWoman = random.range(0, 2) == 1;
        resident.displayname = random.pick(isWoman ? words.cnamesF : words.cnamesM);
        // Drawn by the same flag as the name, so that the two match.
        resident.spriteid = isWoman ? random.pick(AllCharsF) : random.pick(AllCharsM);
    }
    return resident;
}

std::vector<std::string> looksLeftBy(const std::vector<std::string>& worn) {
    std::vector<std::string> looks(AllCharsF.begin(), AllCharsF.end());
    looks.insert(looks.end(), AllCharsM.begin(), AllCharsM.end());
    // Each worn entry removes one occurrence at most: a look listed once and worn twice is simply
    // gone. Looks outside the two lists are ignored.
    for (const std::string& look : worn)
        if (const auto found = std::ranges::find(looks, look); found != looks.end()) looks.erase(found);
    return looks;
}
