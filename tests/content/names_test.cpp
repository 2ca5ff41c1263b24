// Every name that the code asks for is in the content. Names in the content itself are checked by the build, and those
// that the code puts together are met in full by the tour.
#include "content/asked_names.h"
#include "content/source_file.h"
#include "core/audio/sounds.h"
#include "core/click_handlers.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "engine/engine.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/skins.h"
#include "interface/focus/focus_group.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "support/game_test.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Names = GameTest;

// By kind and, for children, by page as well; the empty page has them all.
using Stock = std::map<std::pair<NameKind, std::string>, std::vector<std::string>>;

// Gathers the names from the running game, so it has to be launched first.
Stock takeStock() {
    Stock stock;
    const auto add = [&](NameKind kind, const std::string& name) { stock[{kind, ""}].push_back(name); };
    for (const textholder& entry : texts().entries()) add(NameKind::Text, entry.iname);
    for (const std::string& reward : rewards().RewardList) add(NameKind::Reward, reward);
    for (const Sprite& sprite : engine().sprites().all()) add(NameKind::Sprite, sprite.name);
    add(NameKind::Sprite, std::string(Pages::noSprite));
    for (const menuparent* page : pages().all()) {
        add(NameKind::Page, page->name());
        for (const auto& [name, widget] : page->widgets()) {
            add(NameKind::Child, name);
            // Stored a second time under its page, so that a call that tells its page can't be
            // satisfied by a child of another page.
            stock[{NameKind::Child, page->name()}].push_back(name);
        }
    }
    for (const auto& [name, group] : feature<FocusGroups>().ControlSelectMenus) {
        add(NameKind::Group, name);
        for (const ControlSelectSub* option : group->OptionList) add(NameKind::Option, option->idname);
    }
    for (const restholder* area : areas().AllInteriors) {
        add(NameKind::Area, area->name);
        for (const AreaWarp* marker : area->Positions) {
            // A marker can be asked for by the name of its object or by its idname.
            add(NameKind::Marker, marker->object().name());
            add(NameKind::Marker, marker->idname);
        }
    }
    return stock;
}

// Handlers and pictures aren't in the stock and are asked of the game directly. The stock isn't
// const because looking up an unknown page adds an empty list, in which nothing matches.
bool exists(const AskedName& asked, Stock& stock) {
    if (asked.kind == NameKind::Handler) return clickHandlers().has(asked.text);
    if (asked.kind == NameKind::Sprite && Picture::named(engine().scene(), asked.text)) return true;
    return std::ranges::any_of(stock[{asked.kind, asked.page}],
                               [&](const std::string& name) { return asked.matches(name); });
}

TEST_F(Names, AllThatTheCodeAsksForExist) {
    launch();
    Stock stock = takeStock();
    std::set<NameKind> kindsMet;
    for (const AskedName& asked : askedNames()) {
        kindsMet.insert(asked.kind);
        EXPECT_TRUE(exists(asked, stock)) << asked.origin << " asks for \"" << asked.text << "\" " << asked.page;
    }
    // Reward is the last kind, so its value plus one is the number of kinds. If a lookup function
    // gets a new name, its calls are no longer found and its kind can go missing without any other
    // check failing. A new kind has to go before Reward, or this number is wrong.
    EXPECT_EQ(kindsMet.size(), static_cast<int>(NameKind::Reward) + 1) << "a function that looks names up was renamed";
}

TEST_F(Names, EveryPlaceholderIsInItsText) {
    launch();
    for (const AskedName& asked : askedNames()) {
        if (asked.placeholder.empty()) continue;
        // The name and the placeholder must be in the same text. A piece of a name can match
        // several texts, and one that has the placeholder is enough.
        const auto takesIt = [&](const textholder& entry) {
            return asked.matches(entry.iname) && entry.maintext.find(asked.placeholder) != std::string::npos;
        };
        EXPECT_TRUE(std::ranges::any_of(texts().entries(), takesIt))
            << asked.origin << " fills " << asked.placeholder << " into " << asked.text;
    }
}

TEST_F(Names, EverySoundThatHasANameHasAClip) {
    launch();
    const SourceFile header = SourceFile::read(DEDEZODA_SOURCES, "core/audio/sound.h");
    const Tokens enumerators = header.bodyOf("Sound");
    ASSERT_FALSE(enumerators.empty());
    int id = 0;
    // Names and the commas after them alternate, hence the steps of two. A given value moves two
    // tokens further, to the number, and sets the id from which counting goes on: A, B = 7, C
    // gives 0, 7 and 8.
    for (std::size_t at = 0; at < enumerators.size(); at += 2, ++id) {
        const std::string& name = enumerators[at].text;
        if (enumerators[at + 1].is("=")) id = std::stoi(enumerators[at += 2].text);
        EXPECT_NE(sounds().source(Sound{id}), nullptr) << name;
    }
}

} // namespace
