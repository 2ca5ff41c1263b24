// The game's text table and its lists of names, read from the assets at launch.
#pragma once

#include "core/feature.h"
#include "core/text/text_table.h"

class Texts : public Feature, public TextTable {
public:
    // Male and female first names, and names for the home neighbourhood. None of the lists is empty.
    std::vector<std::string> cnamesM;
    std::vector<std::string> cnamesF;
    std::vector<std::string> AllNHNameList;

    // For components whose scene values hold a text key. An empty key passes.
    void checkKey(ContentCheck& check, std::string_view keyname) const;
    // The texts ship with the game, so there is never a newer version to fetch.
    Routine CheckTextVersion() { co_return; }

private:
    void create() override { LoadText(); }
    void LoadText();
};

inline Texts& texts() {
    return feature<Texts>();
}
