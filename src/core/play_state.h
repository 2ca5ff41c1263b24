// What several parts of the game share about the game being played: what is open, what is in reach, the delivery run.
// None of it is saved, and all of it goes back to these values when a game begins.
#pragma once

#include "core/records/deliver_order.h"

#include <string>
#include <vector>

// What kind of place an area is.
struct AreaTraits {
    std::string name;   // of its object
    std::string NameId; // text key of the place's name, if it has one
    std::string restcodename;
    bool CanOrder = false;
    bool CanCustum = false;
    bool CanDriveAway = false;
    bool RestaurantInterior = false;
    bool RestPlaza = false;
    bool NHDropOff = false;
    bool MainNHZone = false;
    bool isMCHouse = false;
    bool DrivingArea = false;
};

struct PlayState {
    // The active area; it has no name until a game begins.
    AreaTraits area;

    // Each of these stops the game clock.
    bool MainMenuOpen = false;
    bool StoryMode = false;
    bool drivesectionpause = false;
    bool drivehelpopen = false;
    bool dhresultsopen = false;
    bool prepgamerunning = false;
    bool pufgrunning = false;

    // The delivery run. It has one order, or two when the second was stacked on the first.
    bool hascurrentoder = false;
    std::vector<DeliverOrder> CurrentOrder;
    int CurrentOrderActive = 0;
    // The run's car, by its place among the owned cars, so that it stays the same car when that list grows.
    int orderCarIndex = -1;
    int DeliveryMinutesActive = 0;
    int StackedOrdersOfferRemain = 0;
    int StackedOrderTimerRemain = 0;
    bool stackedorderpresent = false;
    bool ForceOrderScreen = false;
    bool freshskipcoropen = false;
    bool fooddropprogress = false;
    bool dhcssection = false;
    // Houses read since the drive began.
    float DHPerfectPick = 0;

    // The main buttons, and what they may open.
    bool orderbuttonenabled = true;
    bool custumbuttonenabled = true;
    bool CanOpenMenu = true;
    bool CanOpenOrders = true;
    bool CanOpenCustum = true;

    // What is open.
    bool TextDialogueOpen = false;
    bool nccustumopen = false;
    bool housecopen = false;
    bool navgpsshown = false;
    bool AreaWarpInProgress = false;
    // Something was bought in the in-game menu, so closing it saves.
    bool SaveMenuClose = false;

    // What is in the courier's reach.
    bool HasActiveAreaWarp = false;
    bool chatboxavailable = false;
    bool buylandclose = false;
    bool pillisclose = false;
    bool DHSignIsClose = false;
    bool DHHasAddress = false;
};
