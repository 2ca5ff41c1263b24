/*
 * Steers the running game through its title pages, dialogue, menus, doors and purchases, mostly by
 * calling the game's own handlers, while the proofreader collects the texts on screen. watch()
 * hooks glance() to the end of each frame, and stops also look directly where a text stands only
 * briefly. What comes up by chance is repeated until isAccountedFor() is satisfied. The stops
 * share one save and one reader, so money, rewards and house level set in one carry over to the
 * next.
 */
#include "content/tour.h"

#include "content/asked_names.h"
#include "core/rewards/rewards.h"
#include "core/save/new_game.h"
#include "core/text/texts.h"
#include "delivery/prep/prep_round.h"
#include "engine/platform/random.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "interface/dialogue/text_box.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/menu/in_game_menu.h"
#include "interface/menu/settings_page.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "playtest/screen.h"
#include "town/finds/find_rules.h"
#include "town/residents/resident_rules.h"

namespace {

constexpr double fortune = 987'654.32;
// As many letters as the entry takes, and wide ones.
constexpr const char* longestTownName = "Wombwood Meadow Mews";
constexpr int framesPerLook = 5;

// With all names equal to the longest, a random draw can't miss it. The list must not be empty, as
// ranges::max needs an element.
void keepLongest(std::vector<std::string>& names) {
    std::ranges::fill(names, std::string(std::ranges::max(names, {}, &std::string::size)));
}

// Some things have a name only because all of their kind must.
bool isNeverShown(const std::string& key) {
    // The key need not belong to a plot, so `lot` may be null and is tested before its tag is
    // read.
    const Template* lot = plots().findEntry(key);
    // The items from wantedItemCount onwards are decoys, and their texts have the key `prep`
    // followed by the item.
    const auto namesDecoy = [&](std::string_view item) { return key == "prep" + std::string(item); };
    return key == areas().find(AreaName::Home)->NameId ||
           (lot && lot->get<NHCObject>()->MainTag == NHCOTagOne::naturaljunk) ||
           std::any_of(prepitems.begin() + wantedItemCount, prepitems.end(), namesDecoy);
}

} // namespace

void Tour::glance() {
    // The bot goes through a catalogue, and answers a question, in a few frames.
    if (engine().scene().time().frame % framesPerLook == 0 || game().housecopen || game().nccustumopen ||
        game().dialoguelargevisible)
        reader.look();
}

void Tour::watch() {
    // Has to be set again after launch() and after the bot has played in workUntil(), as the
    // callers do.
    test().afterFrame = [this] { glance(); };
}

void Tour::call(const std::string& handlerAndValue) {
    play("call " + handlerAndValue);
    // Of five frames in a row one has a number that five divides, such as 15 among 12 to 16, so
    // glance() gets at least one look at what the call brought up.
    step(framesPerLook);
}

bool Tour::isAccountedFor(const textholder& entry) const {
    if (isWrittenInCode(entry.iname) || isNeverShown(entry.iname)) return true;
    const std::string_view whole = entry.maintext;
    // What follows the first `%` is filled in by the game and can't be compared, so `Pay %s now`
    // is sought as `Pay `. Without a `%`, find() gives npos and the whole text is sought.
    const std::string_view opening = whole.substr(0, whole.find('%'));
    return std::ranges::any_of(reader.textsRead(),
                               [&](const std::string& text) { return text.find(opening) != std::string::npos; });
}

void Tour::repeatUntilRead(std::initializer_list<std::string_view> stems, const std::function<void()>& act) {
    constexpr int mostTries = 600;
    // One count serves all the stems together, so a text that never comes up costs at most 600
    // acts in all and is then left unaccounted for. One act may also settle later entries, which
    // are then passed over.
    int tries = 0;
    for (const std::string_view stem : stems)
        for (const textholder& entry : texts().entries())
            for (; entry.iname.starts_with(stem) && !isAccountedFor(entry) && tries < mostTries; ++tries) act();
}

// The look and `onEach` come before the button is tested, so the last page, where it can no longer
// be clicked, is read as well.
void Tour::turnPages(const std::string& page, const std::string& nextButton, const std::function<void()>& onEach) {
    for (;;) {
        reader.look();
        if (onEach) onEach();
        if (!canClick(page, nextButton)) return;
        play("click " + page + ' ' + nextButton);
    }
}

void Tour::seeTitlePages() {
    launch();
    watch();
    play("until /focus/mmbuttonwidget \"start\"");
    // These never change, so they need not be on the screen to be judged.
    for (const menuparent* page : pages().all())
        for (const auto& [name, label] : page->labels())
            if (label->object().tag() == "findtext") reader.read(*label);

    call("OpenSettingsOne");
    focus(SettingsPage::group).SelectOption("styleswap", false);
    repeatUntilRead({"button"}, [this] { play("key Right\nframes 5"); });
    call("CloseSetings");
    call("QuitGameMM");
    call("DialogueLeftClick");
    call("ShowKeyboardEntry");
    play(std::string("type \"") + longestTownName + '"');
    call("ConfirmKeyboardNormal");
    call("DialogueRightClick");
    call("CharSelectClick 0");
}

void Tour::moveIn() {
    beginFreely();
    // A reference, so the assignments below change the save itself. They come before
    // SubmitMiscInfo(), which in turn comes before launch().
    miscinfo& record = save();
    record.NHName = longestTownName;
    record.XXMoney = record.AllMoneyEarned = record.MilesDriven = record.TotalGasCosts = record.TotalMainCosts =
        fortune;
    record.DadNote = record.MomNote = record.DebtNote = record.RejectXX = 1;
    game().SubmitMiscInfo();
    launch();
    watch();
    keepLongest(texts().cnamesM);
    keepLongest(texts().cnamesF);
    play("until /focus/mmbuttonwidget \"start\"");
    // The left button has to turn down the deletion that this brings up, since the bot continues
    // slot 0 right after.
    for (const char* click : {"OpenSaveLoad", "SaveLoadStartDelete 0", "DialogueLeftClick", "CloseSaveLoad"})
        call(click);
    play("bot continue 0");
}

void Tour::hearEveryone() {
    // Looks at once, without stepping a frame, so the next text can replace this one straight
    // away.
    const auto show = [this](const std::string& key, const std::string& speaker) {
        textBox().ShowTextBox(key, TextBox::readingDelay, speaker);
        reader.look();
    };
    for (const textholder& entry : texts().entries())
        if (!entry.charport.empty() || !entry.tags.empty()) show(entry.iname, "");

    // The text stays the same while the speaker is drawn anew each time, because here it is the
    // name above the box that has to be read.
    repeatUntilRead({"nhchar"}, [&] { show("errortext_chat1", drawResident("", {}, texts(), chance()).displayname); });
    Bot(test()).sitThroughScenes();
}

void Tour::seeMenus() {
    for (const std::string& reward : rewards().RewardList) rewards().AddReward(reward);
    // Ends when the part list for the number of cars found no longer holds a title, so it counts
    // on AddInvItem() to raise that number.
    while (contains(partList(save().HiddenCarsFound.size()), itemtype::hiddencartitle))
        rewards().AddInvItem(itemtype::hiddencartitle, 1);

    bot(openMenu);
    for (std::size_t tab = 0; tab < focus(menuTabs).OptionList.size(); ++tab) play("key Down\nframes 5");
    call("MM1Click rewards");
    turnPages("SM1", "scrollright");

    call("MM1Click message");
    turnPages("SM1", "mwidgetscrollright", [this] {
        // The rows are numbered from 0 without gaps, and the first that can't be clicked ends the
        // page. A message has to be closed again before the next row is tried.
        for (int row = 0; canClick("SM1", "box" + std::to_string(row)); ++row) {
            call("MessageWidgetClick box" + std::to_string(row));
            call("CloseMessageRead");
        }
    });
    call("MessageWidgetClose");

    for (int level = 0; level < maxUpgradeLevel; ++level) {
        call("MM1Click status");
        bot(buySkills);
    }
    // Buys from the list and then draws a new one, until a new list comes up empty.
    for (; !save().CarsForSale.empty(); CreateCarsForSale(save(), chance())) bot(buyCar, 0.0);
    for (int car = 0; car < std::ssize(save().CurrentCars); ++car) bot(upgradeCar, car);
    bot(buyDeliveryGear);
    bot(payDebt, Debt::House, 0.0);
    bot(payDebt, Debt::Card, 0.0);

    // Every month in the top panel, and every house and courier on the status page.
    for (int turn = 0; turn < 12; ++turn) {
        save().CurrentMonth = turn;
        save().CurrentDay = 28;
        // The remainders by 3 and by 2 pair all three house levels with both couriers, twice over
        // in twelve turns: turn 4 shows level 1 with courier 0, and turn 10 does so again.
        save().HouseLevel = turn % 3;
        game().MCCharId = turn % 2;
        topPanel().UpdateTopPanel();
        call("MM1Click status");
    }
    bot(closeMenu);
}

void Tour::seeEveryDoor() {
    for (const restholder* area : areas().AllInteriors) {
        if (area->DrivingArea) continue;
        for (const AreaWarp* warp : area->Positions) {
            if (warp->displaytext.empty()) continue;
            // Finds the lowest house level at which the warp works. There is no upper bound, so a
            // warp that works at no level would keep this loop running.
            for (save().HouseLevel = 0; !warp->worksAtHouseLevel(save().HouseLevel);) ++save().HouseLevel;
            areas().SetInteriorActive(area->name, false, "");
            // Stepping away first makes the next position a fresh arrival, even when two warps lie
            // close together.
            standAt(emptyLand);
            standAt(warp->position());
            reader.look();
        }
    }
    // The loop leaves whatever level the last warp needed, so it is set anew before going home.
    save().HouseLevel = 2;
    enter(AreaName::Home, "sidewalk");
    comeOutsideAgain();
}

void Tour::furnishAndBuild() {
    // The call itself does the work and tells whether there was something to do, so the body is
    // empty and the first false ends the loop.
    while (bot(furnishHouse, 0.0)) {
    }
    while (bot(developNeighbourhood, 0.0)) {
    }
    while (bot(plantNewLand, 0.0)) {
    }
    for (const pillactive pill : {pillactive::happy, pillactive::brain, pillactive::lucky, pillactive::speed}) {
        comeOutsideAgain();
        bot(takePill, pill);
    }
}
