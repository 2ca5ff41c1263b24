// The whole progress of one game: the record of a save slot. The members stand in the order of the file, and their
// names are the file's names, so renaming one breaks saved games. To save a new member, list it in save_members.h.
#pragma once

#include "core/records/drive_car.h"
#include "core/records/game_item.h"
#include "core/records/gmessage.h"
#include "core/records/house_custum.h"
#include "core/records/neighbourhood.h"
#include "core/save/key_value_store.h"
#include "engine/platform/formats.h"

struct miscinfo {
    // How many answers to offers, and how many lines said at doors, the record remembers.
    static constexpr std::size_t answersKept = 15;
    static constexpr std::size_t linesKept = 4;
    // The greetings, and the pleasantries, that a door visit chooses among.
    static constexpr int linesToSay = 8;
    // In characters: as many as the name entry takes.
    static constexpr int longestNHName = 20;

    bool IsNew = true; // never saved, so the slot is free
    bool PlaySpecial = true;
    int StoryLevel = 0;
    std::string DisplayName;
    std::string DateStart; // real dates, as shown
    std::string LastSave;
    double SecondsPlayed = 0;
    std::string NHName;
    float CustomerRating = 0; // 0 to 5

    int CurrentTimeTick = 0; // seconds into the game minute
    int CurrentYear = 0;
    int CurrentMonth = 0; // 0 is January
    int CurrentDay = 0;
    int CurrentHour = 0;
    int CurrentMinute = 0;

    std::vector<std::string> CharactersSpokenTo;
    std::vector<std::string> RewardsEarned;
    std::vector<std::string> AreasVisited;

    double MilesDriven = 0;
    double TotalMainCosts = 0;
    double TotalGasCosts = 0;
    int SaveLevel = 0; // 1 once it has its starting state
    double XXMoney = 250.0;
    int HouseLevel = 0;
    double HDebt = 0;  // on the house
    double CCDebt = 0; // on the credit card
    double AllMoneyEarned = 0;
    bool LoadFromOnline = false; // LoadSave has run; not saved
    bool IsCloudSave = false;    // not saved

    std::vector<GameItem> InvItem;
    std::vector<std::string> HiddenCarsFound;
    std::vector<DriveCar> CurrentCars;
    std::vector<DriveCar> CarsForSale;
    std::vector<Gmessage> Messages; // newest first
    std::vector<int> GreetingsUsed;
    std::vector<int> PleasantUsed;

    std::vector<NHObjectSave> NHObjectHolder; // one for each plot and room
    std::vector<HouseCustum> HouseObjects;
    std::vector<std::string> HouseObjectsPurchased;
    int HouseItemPurchaseCount = 0;

    int OrdersPresented = 0;
    std::vector<bool> AcceptStat;         // the latest answers to offers, oldest first
    int AcceptRate = 0;                   // per cent
    bool TopZumbo = false;                // a full window without a refusal
    std::vector<double> AllDeliveryScore; // what each delivery paid
    int HiddenItemsFound = 0;
    bool HiddenItemTutorial = false;

    int RejectXX = 25; // refusals until the mentor writes
    float RecordHighOrderPay = 0;
    int DadNote = 5; // deliveries until each of these messages comes
    int MomNote = 10;
    int DebtNote = 10;

    int DriveCameraFollow = 1;
    std::string LastCarUsed;

    int UpStre = 0; // the six skills
    int UpPer = 0;
    int UpChar = 0;
    int UpInt = 0;
    int UpAgi = 0;
    int UpLuck = 0;
    int EducationLevel = 0;

    int UpTimers = 0; // the six delivery upgrades
    int UpFreshTimer = 0;
    int UpBagHeat = 0;
    int UpGPS = 0;
    int UpPrepGame = 0;
    int UpHiddenTip = 0;

    bool ATMItemActive = false;
    bool MailBoxItemActive = false;
    itemtype DailyMailboxitem = itemtype::undefined;
    int DailyATMCount = -1; // -1 until drawn
    pillactive CurrentPill = pillactive::none;
    int ATMCountdown = 4;
    int MailboxCountdown = 4;

    int DriveObstacle = 0;
    int FreshComplete = 0;
    int FreshV2ItemsCaught = 2;

    bool boughtbank = false;
    bool boughtatm = false;
    bool boughtmailbox = false;
    bool boughtlandscape = false;
    bool boughtmida = false; // the car workshop
    bool boughtgas = false;
    bool boughtpharm = false;

    bool FreshV3BestResult = false;
    bool VisitUpstairs = false;
    bool VisitOutside = false;
    bool HasOpenedUpgrade = false;
    bool HasSeenDebtMenu = false;
    int PrepGameSuccessStreek = 0;

    std::vector<DoubleString> MiscSaveDoubles;
    std::vector<IntString> MiscSaveInts;
    std::vector<StringString> MiscSaveString;

    std::vector<std::string> LandSectionsOwned;
    int LandPurchased = 0;
    std::vector<NHChar> NHCharCurrent;

    // Before every write, and once before a game begins with a record that was read.
    void PrepareSave(Date today);
    void LoadSave();

    // Moves the calendar on by at most an hour. Whether that began a new day.
    bool TimeTick(int minutes);

    int deliveries() const { return static_cast<int>(AllDeliveryScore.size()); }
    bool ownsCar(std::string_view id) const;
    // That business stands on some plot.
    bool hasBusiness(std::string_view id) const;
    // Null when the plot or room has no record.
    NHObjectSave* findPlot(std::string_view zoneid);
    HouseCustum* findRoom(HouseCustumId id);

    // Items are added through the rewards, because one kind of them is a car.
    int InvItemCount(itemtype source) const;
    void RemoveInvItem(itemtype source, int count_);

    // The extra share of pay that the customer rating earns, and the same as "12%".
    float RatingMultiValue() const;
    std::string RatingMultiString() const;
    // Land gets dearer with every nine plots bought.
    int CurrentLandTier() const;
    int LandCost() const;
    // For the status page.
    std::string ShowMoney() const;
    std::string ShowHouseLevel() const;
    std::string TotalDelivery() const;
    std::string AvgDelivery() const;

    // Free-form values that travel with the record. Getting a missing key adds it.
    int GetIntValue(const std::string& keyname, int defaultvalue);
    void SetIntValue(const std::string& keyname, int value);
    void AddIntValue(const std::string& keyname, int value);
    void SubtractIntValue(const std::string& keyname, int value, int floor);
    double GetDoubleValue(const std::string& keyname, double defaultvalue);
    void SetDoubleValue(const std::string& keyname, double value);
    void AddDoubleValue(const std::string& keyname, double value);
    std::string GetStrValue(const std::string& keyname, const std::string& defaultvalue);
    void SetStrValue(const std::string& keyname, const std::string& value);

private:
    KeyValueStore<double> MiscSaveDoubleDict;
    KeyValueStore<int> MiscSaveIntsDict;
    KeyValueStore<std::string> MiscSaveStringDict;
};
