/*
 * Hands out rewards after a delivery and then leads the run on to its second house or back home.
 * beginSecondDelivery moves CurrentOrderActive to the next order and gives the player control
 * again at once. goHome is a routine that closes the run and sets up the house behind a black
 * screen, then delivers the mail and submits the save. Both release the input lock that the
 * results panel leaves set.
 */
#include "delivery/results/run_end.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "delivery/door/addresses.h"
#include "delivery/door/service_rules.h"
#include "interface/effects/fades.h"
#include "interface/hud/top_panel.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"
#include "interface/title/player_look.h"
#include "town/addresses/street.h"
#include "town/areas/areas.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/gps/gps_guide.h"

namespace {

constexpr float perfectRating = 5;
constexpr float heatForPerfection = 50;
constexpr int minutesToGetHome = 15;

// A message that comes after so many runs.
struct Letter {
    // A pointer to a member, so that each table row names its own counter in the save.
    int miscinfo::*countdown;
    const char* id;
    const char* title;
    const char* portrait;
    const char* body;
    const char* sender;
};

constexpr std::array<Letter, 3> letters{{
    {&miscinfo::DadNote, "dadtext1", "dadtexttitle1", "dad", "dadtextbody1", "senderdad"},
    {&miscinfo::DebtNote, "pemmodebt", "pemmodebttitle", "pemmo", "pemmodebttext", "senderpemmo"},
    {&miscinfo::MomNote, "momtext1", "momtexttitle1", "mom", "momtextbody1", "sendermom"},
}};

void closeRun() {
    maingame& state = game();
    playerLook().setCarryingBag(false);
    const restholder& neighbourhood = *areas().ActiveInterior;
    // A run may have one house or two, so either pointer can be null.
    for (DHDropOff* house : {neighbourhood.DropOff1, neighbourhood.DropOff2})
        if (house) house->IsAdress = false;

    // Read before the orders are cleared below, since it lives in the first of them. It holds the
    // whole run's miles, so the second order's aren't added.
    const float miles = state.CurrentOrder.front().MilesDriven;
    save().MilesDriven += miles;
    if (DriveCar* car = state.OrderActiveCar()) car->MilesDriven += miles;

    state.hascurrentoder = false;
    state.CurrentOrder.clear();
    state.CanOpenMenu = state.CanOpenOrders = state.CanOpenCustum = true;
    values.GameState = gamestate::maingame;
    addresses().reset();
}

void arriveHome() {
    areas().SetInteriorActive(AreaName::GroundFloor, true, "center");
    game().TimeTick(minutesToGetHome);
    topPanel().UpdateTopPanel();
    // The tip was put away at the customer's door, and the way home passes no warp that would show it again.
    topPanel().TipBoxAdjust(false);
    showMainButtons(true);
    // The courier is unlocked while the screen is black, but IgnoreInput holds until goHome ends.
    courier().LockMovement = false;
    game().orderbuttonenabled = game().custumbuttonenabled = true;
    enableMainButtons();
    pages().ChangeLabelText("SM1", "entertext", texts().FindText("enter"));
    finds().ATMMailTickDown();
}

void bringMail() {
    game().AddMessage("test0", "gtitle1", "pemmo", "gmessage1", "senderpemmo");
    for (const Letter& letter : letters) {
        int& runsLeft = save().*letter.countdown;
        // A counter of 3 goes to 2, 1 and 0, and the letter comes on the third run. At 0 it is
        // left alone, so the letter isn't sent again unless the counter is set anew.
        if (runsLeft >= 1 && --runsLeft == 0)
            game().AddMessage(letter.id, letter.title, letter.portrait, letter.body, letter.sender);
    }
}

} // namespace

// Belongs after the results have been written, because it reads the customer rating that they
// settle.
void grantDeliveryRewards(const DeliverOrder& order, const TalkOutcome& talk) {
    const int deliveries = save().deliveries();
    rewards().grantAt(deliveries, {{1, "Deliver1"},
                                   {5, "Deliver2"},
                                   {10, "Deliver3"},
                                   {25, "Deliver4"},
                                   {50, "Deliver5"},
                                   {100, "Deliver6"},
                                   {250, "Deliver7"}});
    // The results clamp the rating to 5, so this asks for the very top.
    if (save().CustomerRating >= perfectRating) rewards().AddReward("perfectscore");
    const bool faultless =
        order.PickedUpOnTime && order.DroppedOffOnTime && order.WellPrepared && order.HeatLevel >= heatForPerfection;
    // The first delivery can't earn this one, however well it went. A heat of exactly 50 still
    // counts as faultless.
    if (faultless && talk.isFlawless() && deliveries > 1) rewards().AddReward("perfectd");
}

void beginSecondDelivery() {
    // Comes first, so that what follows works with the second order. From here on the results
    // panel leaves out miles and costs.
    ++game().CurrentOrderActive;
    addresses().dhhideaddress = false;
    values.IgnoreInput = courier().LockMovement = false;
    playerLook().setCarryingBag(true);
    game().CanOpenMenu = true;
    showWalkingControls();

    areas().ActiveInterior->BuildSecondDrop();
    showDropOffWidget();
    topPanel().TipBoxAdjust(false);
    gps().AdjustGPSView(false);
}

Routine goHome() {
    music().StopMusic();
    co_await seconds(0.25);
    sounds().PlayUISound(Sound::DeliveryDone);
    co_await seconds(2);
    co_await fades().FadetoBlack();
    // Both steps run between the two fades, so the player doesn't see the town being swapped.
    closeRun();
    arriveHome();
    co_await seconds(1);
    co_await fades().BlackToFade();

    touchPad().ShowGamePad();
    music().PlayMusic(Track::House, Track::HouseIntro);
    // Back to the first order for the next run; otherwise its results would show no costs.
    game().CurrentOrderActive = 0;
    // Before the submit, so that the lowered counters go into the save with the rest.
    bringMail();
    values.IgnoreInput = false;
    game().SubmitMiscInfo();
}
