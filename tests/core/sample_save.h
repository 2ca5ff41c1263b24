// A small town, and a record with something in every list and every kind of member.
#pragma once

#include "core/save/new_game.h"
#include "engine/platform/random.h"

// Each kind of wall has exactly one design, so a test can name what a room must get, such as
// kitchengray for the kitchen. Ids outside these lists count as unknown when a record is repaired.
inline TownIds sampleTown() {
    return {.plots = {"mchome", "H1F1Con", "H1F2Con", "mchallwaycon", "mcbathroomcon", "mckitchencon", "mcrecroomcon",
                      "plot1", "plot2"},
            .plotObjects = {"wild0", "wild1", "wild2", "wild3", "wild4", "cottage", "MCHouse0"},
            .furniture = {{"h1f1blue", HouseItemType::h1f1walls},
                          {"h1f2peach", HouseItemType::h1f2walls},
                          {"hallway1peach", HouseItemType::hallwaywalls},
                          {"bathroomgray", HouseItemType::bathroomwalls},
                          {"kitchengray", HouseItemType::kitchenwalls},
                          {"recroomgreen", HouseItemType::recroomwalls},
                          {"bunk", HouseItemType::bed}}};
}

// The fixed seed makes equal calls give equal records, so tests call this again for the expected
// value instead of keeping a copy. A different number of deliveries gives a record that can be
// told apart.
inline miscinfo sampleSave(int deliveries = 3) {
    Random random(7);
    miscinfo record;
    // Comes first because the lines below replace some of what it sets.
    SetBasics(record, sampleTown(), random, {});
    record.NHName = "Fjällvägen \"Öst\" \\ \n"; // as long a name as can be typed
    record.CustomerRating = 3.15F;
    record.CharactersSpokenTo = {"civ1"};
    record.RewardsEarned = {"Deliver1"};
    record.AreasVisited = {"Plaza0"};
    record.HiddenCarsFound = {"TC3"};
    record.InvItem = {{itemtype::bagupgrade, 2}};
    record.Messages = {{"test0", true, "pemmo", "gtitle1", "senderpemmo", "gmessage1", true}};
    record.GreetingsUsed = {1, 2};
    record.PleasantUsed = {3};
    record.AcceptStat = {true, false};
    record.CurrentPill = pillactive::lucky;
    record.NHCharCurrent = {{.homearea = "plot1", .displayname = "Ada", .spriteid = "civ3"}};
    for (int count = 0; count < deliveries; ++count) record.AllDeliveryScore.push_back(random.range(5.0F, 60.0F));
    record.SetIntValue("visits", 4);
    record.SetDoubleValue("share", 0.1);
    record.SetStrValue("motto", "onward");
    // Comes last, as it puts the values set by key into the lists that toJson writes.
    record.PrepareSave({});
    return record;
}
