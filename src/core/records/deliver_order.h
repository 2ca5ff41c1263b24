// One delivery order: where the food comes from and goes to, its deadlines and pay, and what the run writes into it on
// the way. It lives as long as the offer or the run, and is never saved.
#pragma once

#include <string>

struct miscinfo;

struct DeliverOrder {
    int restarget = 0;
    int plazatarget = 0;
    std::string restcodename;
    // Places in the lists of first names and initials; gender 0 takes the male names and looks.
    int firstName = 0;
    int lastInit = 0;
    int cgender = 0;
    float basepay = 0;
    float hiddentip = 0;
    int orderlength = 0;
    int itemcount = 0;
    int RoadTarget = 0;
    int TargetNH = 0;
    // In game minutes. What is left runs on below zero.
    int MinutesToPickUp = 0;
    int MinutesToDropOff = 0;
    int pickupminutesleft = 0;
    int dropoffminutesleft = 0;
    int pickuphour = 0;
    int pickupminute = 0;
    int dropoffhour = 0;
    int dropoffminute = 0;
    float TotalPay = 0;
    bool InitPlazaArrival = false;
    bool OrderPickedUp = false;
    float HeatLevel = 100;
    // The share by which freshness raises the pay.
    float FreshnessMeter = 0;
    float DistanceRemain = 0;
    bool WellPrepared = false;
    bool PickedUpOnTime = false;
    bool DroppedOffOnTime = false;
    // A run's costs and miles are all counted on its first order.
    float CarFuelCosts = 0;
    float CarMaintCosts = 0;
    std::string PickUpByTextSave;
    std::string DropOffSavedText;
    std::string DeliveryAddress;
    std::string FoodSprite = "whiteinvis";
    float MilesDriven = 0;
    std::string droppofftimeonly;

    // Turns the two budgets into times on the record's clock.
    void SetTimers(const miscinfo& record);
    void PickUpOrder();
    void DropOffOnTime();
    void TimerTick();
};
