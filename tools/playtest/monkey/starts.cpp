/*
 * Pairs names with functions that bring the bot to a point of the game. Small factories take a
 * goal, a condition on the game's state, and wrap it in a function to be called later; the bot
 * then delivers, shops or walks, and playUntil tells whether the goal came to hold. The ways start
 * by bringing the bot to known ground, with returnToPlay, goHome, returnToTitle or playOnToMenu,
 * since they may be called from anywhere. Building the table plays nothing, as goals are first
 * looked at when a way is called.
 */
#include "playtest/monkey/starts.h"

#include "core/maingame.h"
#include "core/story_level.h"
#include "delivery/departure/car_choice.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/freshness/freshness_game.h"
#include "delivery/orders/order_screen.h"
#include "delivery/orders/stacked_offer.h"
#include "delivery/prep/prep_game.h"
#include "engine/platform/random.h"
#include "interface/menu/in_game_menu.h"
#include "interface/title/character_choice.h"
#include "interface/title/title_menu.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/home.h"
#include "playtest/bot/menu.h"
#include "playtest/bot/recovery.h"
#include "playtest/bot/title.h"
#include "playtest/bot/walking.h"
#include "town/areas/areas.h"
#include "town/figures/idlechar.h"
#include "town/house/furnishing_menu.h"
#include "town/plots/plot_menu.h"

namespace {

using Way = std::function<bool(Bot&, Random&)>;
using Condition = Bot::Condition;

// The bound on one round of deliveries in deliverUntil, so that a goal that never comes doesn't
// keep the bot at it without end.
constexpr int mostRuns = 12;
// The span from which anyMoment draws how far ahead its moment lies.
constexpr int usualRunFrames = 10'000;

// Makes sure of being in play first, then delivers with the goal watched all along, so it can stop
// in the middle of a delivery. The result is playUntil's own: false means that the goal didn't
// come.
bool deliverUntil(Bot& bot, const Condition& goal) {
    returnToPlay(bot);
    return bot.playUntil(goal, [&] {
        for (int run = 0; run < mostRuns; ++run) deliver(bot);
    });
}

// Between runs, and past the first one.
void goHome(Bot& bot) {
    // With no order at hand and the menu allowed, this delivers nothing. Otherwise it finishes
    // whole deliveries until both hold.
    returnToPlay(bot);
    while (game().hascurrentoder || !mayOpenMenu()) deliver(bot);
}

// The goal is captured by value, because the way stays in the table long after the argument is
// gone.
Way during(const Condition& goal) {
    return [=](Bot& bot, Random&) { return deliverUntil(bot, goal); };
}

// The state is read anew whenever the goal is asked, not when the way is made.
Way inState(gamestate state) {
    return during([=] { return values.GameState == state; });
}

// There may be no game in play, so that is asked before its page name. Only the view of the name
// is captured, so its text must live as long as the way, as a literal does.
Way freshnessGame(std::string_view page) {
    return during([=] { return foodPickup().gameInPlay() && foodPickup().gameInPlay()->pageName() == page; });
}

// The target is set before deliverUntil returns to play, so frames spent on returning count
// towards it. From frame 50000 with 4000 drawn, the goal holds from frame 54000 on. It asks for
// that frame or a later one, so a frame passed unseen does no harm.
bool anyMoment(Bot& bot, Random& random) {
    const std::int64_t frame = bot.frame() + random.range(0, usualRunFrames);
    return deliverUntil(bot, [&] { return bot.frame() >= frame; });
}

// The slots are counted after the return to the title, when the way is called. A page that isn't
// offered yields false without a choice being made; an empty option stays on the title itself.
Way titlePageOf(std::string_view option) {
    return [=](Bot& bot, Random&) {
        returnToTitle(bot);
        // Starting needs a slot that is still open, continuing needs one that is taken. With all
        // saveSlotCount slots open there is nothing to continue, and with none open there is no
        // room to start.
        const bool isOffered = option == "start"      ? game().saveslotsopen > 0
                               : option == "continue" ? game().saveslotsopen < saveSlotCount
                                                      : true;
        if (isOffered && !option.empty()) bot.choose(titleOptions, option);
        return isOffered;
    };
}

// Resuming a game leads past the courier choice, so the bot sets out to resume and is stopped once
// the choice is open.
bool courierChoice(Bot& bot, Random&) {
    returnToTitle(bot);
    return bot.playUntil([] { return characterChoice().characterselectopen; }, [&] { resumeAnyGame(bot); });
}

// Needs an open slot for the new game, and returns false without one. The goal isn't asked on the
// title screen, so a flag that already holds there can't end the way before the new game is under
// way.
Way inNewGame(const Condition& goal) {
    return [=](Bot& bot, Random&) {
        returnToTitle(bot);
        if (game().saveslotsopen == 0) return false;
        const auto isThere = [&] { return values.GameState != gamestate::titlescreen && goal(); };
        // One delivery and then the walk home are as far as this plays in a round; the goal may
        // stop it at any point before.
        return bot.playUntil(isThere, [&] {
            beginNewGame(bot);
            deliver(bot);
            goToArea(bot, AreaName::Home);
        });
    };
}

// At home, or at some moment of a run.
Way menuPageOf(std::string_view tab, const Chooser* chooser = nullptr, std::string_view option = {}) {
    // One time in three it plays on to a random moment first. Whether that moment came doesn't
    // matter, since the menu is opened from wherever the bot then is. The chooser is kept as a
    // pointer, so it has to outlive the way.
    return [=](Bot& bot, Random& random) {
        if (random.range(0, 3) == 0) anyMoment(bot, random);
        playOnToMenu(bot);
        bot.choose(menuTabs, tab);
        if (chooser) bot.choose(chooser->name, option);
        return true;
    };
}

// Has no goal to watch: the walk is done in full and the answer is true.
Way walkingIn(std::string_view area) {
    return [=](Bot& bot, Random&) {
        goHome(bot);
        goToArea(bot, area);
        return true;
    };
}

// The bot stops as soon as the goal holds on its way to a purchase.
Way shopping(bool (*buy)(Bot&, double), const Condition& goal) {
    return [=](Bot& bot, Random&) {
        goHome(bot);
        return bot.playUntil(goal, [&] { buy(bot, 0); });
    };
}

// Asks both menus for the layer, so that one goal serves for plots and for furnishings; which menu
// opens depends on the purchase.
Way inCatalogue(bool (*buy)(Bot&, double), CatalogueMenu::Layer layer) {
    return shopping(buy, [=] { return plotMenu().layer() == layer || furnishingMenu().layer() == layer; });
}

// Lets the purchase run to its end, unlike the ways made by shopping, and passes on whether it
// succeeded.
bool built(Bot& bot, Random&) {
    goHome(bot);
    return developNeighbourhood(bot);
}

// First delivers until the bot is in the plaza or the drop-off area with the menu allowed, then
// looks for someone to talk to there.
bool chatting(Bot& bot, Random& random) {
    if (!deliverUntil(bot, [] { return mayOpenMenu() && (game().area.RestPlaza || game().area.NHDropOff); }))
        return false;
    // Gathered only now, because the interior that is active depends on where the deliveries
    // ended. People who aren't live or have no talk box are left out.
    std::vector<const idlechar*> people;
    for (const idlechar* person : areas().ActiveInterior->object().collect<idlechar>())
        if (person->isLive() && person->mytalkbox) people.push_back(person);
    // With nobody there this is false before a pick is made. The person is drawn inside the
    // callback, so each round of it draws afresh.
    return !people.empty() &&
           bot.playUntil([] { return game().chatboxavailable; }, [&] { talkTo(bot, *random.pick(people)); });
}

// Plays on to get home before it can tell whether a level-up is possible. At house level 2, or
// with less money than the debt, it gives up: a debt of 500 with 400 in hand is false, with 500 it
// goes on. A debt of zero skips the payment. Going to the home area then has to bring on story
// mode, which is the goal.
bool levelUp(Bot& bot, Random&) {
    goHome(bot);
    if (save().HouseLevel == 2 || save().XXMoney < save().HDebt) return false;
    goToArea(bot, AreaName::GroundFloor);
    openMenu(bot);
    if (save().HDebt > 0) payDebt(bot, Debt::House);
    closeMenu(bot);
    return bot.playUntil([] { return game().StoryMode; }, [&] { goToArea(bot, AreaName::Home); });
}

} // namespace

// Built at the first call and kept for good, so references to the list or its entries stay valid.
// The names and options are views of literals and need no owner.
const std::vector<Start>& allStarts() {
    static const std::vector<Start> starts{
        {"title", titlePageOf("")},
        {"name-entry", titlePageOf("start")},
        {"slots", titlePageOf("continue")},
        {"title-settings", titlePageOf("settings")},
        {"credits", titlePageOf("credits")},
        {"courier-choice", courierChoice},

        {"first-day", inNewGame([] { return game().StoryMode; })},
        {"first-order", inNewGame([] { return save().StoryLevel == Story::FirstOrderAwaited; })},
        {"first-outing", inNewGame([] { return game().StoryMode && game().area.MainNHZone; })},
        {"level-up", levelUp},

        {"status", menuPageOf("status")},
        {"rewards", menuPageOf("rewards")},
        {"inbox", menuPageOf("message")},
        {"vehicles", menuPageOf("vehicle")},
        {"own-cars", menuPageOf("vehicle", &vehicleChooser, "OpenCurrentVH")},
        {"car-shop", menuPageOf("vehicle", &vehicleChooser, "OpenCarsForSale")},
        {"skills", menuPageOf("upgrades", &upgradeChooser, "OpenCharacterUpgrade")},
        {"gear", menuPageOf("upgrades", &upgradeChooser, "OpenDeliveryUpgrade")},
        {"house-debt", menuPageOf("debtpay", &debtChooser, "OpenHouseDebtPay")},
        {"card-debt", menuPageOf("debtpay", &debtChooser, "OpenCCDebtPay")},
        {"settings", menuPageOf("settings")},
        {"save-menu", menuPageOf("titlequit")},

        {"house", walkingIn(AreaName::GroundFloor)},
        {"neighbourhood", walkingIn(AreaName::Home)},
        {"land-sale", shopping(developNeighbourhood, [] { return game().buylandclose; })},
        {"build-menu", inCatalogue(developNeighbourhood, CatalogueMenu::Layer::Kinds)},
        {"build-preview", inCatalogue(developNeighbourhood, CatalogueMenu::Layer::Preview)},
        {"built", built},
        {"furnishing-menu", inCatalogue(furnishHouse, CatalogueMenu::Layer::Kinds)},
        {"furnishing-preview", inCatalogue(furnishHouse, CatalogueMenu::Layer::Preview)},
        {"chat", chatting},

        {"search", inState(gamestate::startdeliver)},
        {"offer", during([] { return orderScreen().awaitsAnswer(); })},
        {"car-choice", during([] { return carChoice().isOpen(); })},
        {"prep", during([] { return prepGame().awaitsStart(); })},
        {"prep-skip", during([] { return prepGame().offersSkip(); })},
        {"departure",
         during([] { return game().hascurrentoder && game().area.MainNHZone && game().fadetoblackactive; })},
        {"plaza", during([] { return game().area.RestPlaza; })},
        {"restaurant", during([] { return game().area.RestaurantInterior; })},
        {"counter",
         during([] { return game().area.RestaurantInterior && game().HasActiveAreaWarp && !values.IgnoreInput; })},
        {"tiles", freshnessGame("FoodPuzzleParents")},
        {"catching", freshnessGame("FreshnessV2")},
        {"cards", freshnessGame("FreshnessV3")},
        {"stacked-offer-waits", during([] { return game().stackedorderpresent; })},
        {"stacked-offer", during([] { return stackedOffer().isShown(); })},
        {"freshness-skip", during([] { return game().freshskipcoropen && game().dialoguelargevisible; })},
        {"parked-car", during([] { return areas().canDriveOff(); })},
        {"drive", inState(gamestate::driving)},
        {"drop-off", inState(gamestate::dropoff)},
        {"street-sign", during([] { return game().DHSignIsClose; })},
        {"house-front", during([] { return game().DHHasAddress; })},
        {"door", during([] { return game().fooddropprogress; })},
        {"answers", during([] { return game().dhcssection; })},
        {"results", during([] { return game().dhresultsopen; })},
        {"anywhere", anyMoment},
    };
    return starts;
}
