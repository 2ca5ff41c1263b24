// The saved members of every record, in the order of the file. The reader and the writer both walk these lists, calling
// `visit(name, member)`.
#pragma once

#include "core/save/miscinfo.h"
#include "core/save/settings_save.h"

#include <type_traits>

// The writer walks constant records and the reader changeable ones.
template <class T, class Record>
concept RecordOf = std::is_same_v<std::remove_const_t<T>, Record>;

// A further key and value type has to be named here too, or `describe` finds no list for it and
// the build stops.
template <class T>
concept KeyValueRecord = RecordOf<T, IntString> || RecordOf<T, DoubleString> || RecordOf<T, StringString>;

// The field's C++ name is also its name in the file: MEMBER(key) becomes visit("key", record.key).
// Renaming a field therefore changes the format, and the value in an existing file would be
// skipped as unknown while the field keeps its default. The macro counts on parameters called
// `record` and `visit`.
#define MEMBER(name) visit(#name, record.name)

// Taking the record by `auto&` carries its constness through to the members, so one list serves
// both directions. The visitor is not constant because a walk changes it: the writer's line grows
// with each call.
void describe(KeyValueRecord auto& record, auto& visit) {
    MEMBER(key);
    MEMBER(savevalue);
}

// Spellings such as ResponseUpgarde and MainUprade are part of the file format. Changing one in
// the struct and here would still build, but cars in existing saves would lose that value.
void describe(RecordOf<DriveCar> auto& record, auto& visit) {
    MEMBER(CarId);
    MEMBER(MilesDriven);
    MEMBER(MonthPurchased);
    MEMBER(DayPurchased);
    MEMBER(YearPurchased);
    MEMBER(SalesCost);
    MEMBER(SpeedUpgrade);
    MEMBER(FuelUpgrade);
    MEMBER(ResponseUpgarde);
    MEMBER(AccelUpgrade);
    MEMBER(MainUprade);
    MEMBER(StyleUprade);
    MEMBER(BoostUpgrade);
}

// A field that is missing from its list still compiles; it is just neither written nor read, and
// is back at its default after loading.
void describe(RecordOf<Gmessage> auto& record, auto& visit) {
    MEMBER(idname);
    MEMBER(hasbeenread);
    MEMBER(port);
    MEMBER(title);
    MEMBER(sender);
    MEMBER(messagebody);
    MEMBER(notificationsent);
}

void describe(RecordOf<GameItem> auto& record, auto& visit) {
    MEMBER(MyType);
    MEMBER(Count);
}

// Within one record, no two names may differ in letter case alone, because reading could not tell
// them apart.
void describe(RecordOf<NHObjectSave> auto& record, auto& visit) {
    MEMBER(zoneid);
    MEMBER(mainobjectid);
    MEMBER(natureobject);
    MEMBER(fenceobjectid);
    MEMBER(mailboxid);
    MEMBER(HouseObject);
}

void describe(RecordOf<NHChar> auto& record, auto& visit) {
    MEMBER(homearea);
    MEMBER(person);
    MEMBER(rlevel);
    MEMBER(rexp);
    MEMBER(spoketoday);
    MEMBER(displayname);
    MEMBER(spriteid);
    MEMBER(HouseExists);
}

void describe(RecordOf<HouseCustum> auto& record, auto& visit) {
    MEMBER(id);
    MEMBER(ObjectID);
    MEMBER(ObjectCurrent);
}

// ForceButtonStyle is written as the enumerator's number, not its name, so reordering
// `buttonstyle` would change what existing settings files mean.
void describe(RecordOf<SettingsSave> auto& record, auto& visit) {
    MEMBER(TargetFrameRate);
    MEMBER(DoRumble);
    MEMBER(SwapConfirmCancel);
    MEMBER(SoundVolume);
    MEMBER(MusicVolume);
    MEMBER(FullScreen);
    MEMBER(TipDisplay);
    MEMBER(gpsenabled);
    MEMBER(ForceButtonStyle);
}

// The type of a member matters as much as its name: one value that doesn't fit costs the whole
// record here, while in the settings it costs only itself.
void describe(RecordOf<miscinfo> auto& record, auto& visit) {
    // SaveFiles takes a record that reads with this set for a free slot, and sets its file aside
    // before writing there.
    MEMBER(IsNew);
    MEMBER(PlaySpecial);
    MEMBER(StoryLevel);
    MEMBER(DisplayName);
    MEMBER(DateStart);
    MEMBER(LastSave);
    MEMBER(SecondsPlayed);
    MEMBER(NHName);
    MEMBER(CustomerRating);
    MEMBER(CurrentTimeTick);
    MEMBER(CurrentYear);
    MEMBER(CurrentMonth);
    MEMBER(CurrentDay);
    MEMBER(CurrentHour);
    MEMBER(CurrentMinute);
    MEMBER(CharactersSpokenTo);
    MEMBER(RewardsEarned);
    MEMBER(AreasVisited);
    // DriveCar has a MilesDriven as well. The two don't clash, since each record is an object of
    // its own.
    MEMBER(MilesDriven);
    MEMBER(TotalMainCosts);
    MEMBER(TotalGasCosts);
    MEMBER(SaveLevel);
    MEMBER(XXMoney);
    MEMBER(HouseLevel);
    MEMBER(HDebt);
    MEMBER(CCDebt);
    MEMBER(AllMoneyEarned);
    MEMBER(InvItem);
    MEMBER(HiddenCarsFound);
    MEMBER(CurrentCars);
    MEMBER(CarsForSale);
    MEMBER(Messages);
    MEMBER(GreetingsUsed);
    MEMBER(PleasantUsed);
    MEMBER(NHObjectHolder);
    MEMBER(HouseObjects);
    MEMBER(HouseObjectsPurchased);
    MEMBER(HouseItemPurchaseCount);
    MEMBER(OrdersPresented);
    MEMBER(AcceptStat);
    MEMBER(AcceptRate);
    MEMBER(TopZumbo);
    MEMBER(AllDeliveryScore);
    MEMBER(HiddenItemsFound);
    MEMBER(HiddenItemTutorial);
    MEMBER(RejectXX);
    MEMBER(RecordHighOrderPay);
    MEMBER(DadNote);
    MEMBER(MomNote);
    MEMBER(DebtNote);
    MEMBER(DriveCameraFollow);
    MEMBER(LastCarUsed);
    MEMBER(UpStre);
    MEMBER(UpPer);
    MEMBER(UpChar);
    MEMBER(UpInt);
    MEMBER(UpAgi);
    MEMBER(UpLuck);
    MEMBER(EducationLevel);
    MEMBER(UpTimers);
    MEMBER(UpFreshTimer);
    MEMBER(UpBagHeat);
    MEMBER(UpGPS);
    MEMBER(UpPrepGame);
    MEMBER(UpHiddenTip);
    MEMBER(ATMItemActive);
    MEMBER(MailBoxItemActive);
    MEMBER(DailyMailboxitem);
    MEMBER(DailyATMCount);
    MEMBER(CurrentPill);
    MEMBER(ATMCountdown);
    MEMBER(MailboxCountdown);
    MEMBER(DriveObstacle);
    MEMBER(FreshComplete);
    MEMBER(FreshV2ItemsCaught);
    MEMBER(boughtbank);
    MEMBER(boughtatm);
    MEMBER(boughtmailbox);
    MEMBER(boughtlandscape);
    MEMBER(boughtmida);
    MEMBER(boughtgas);
    MEMBER(boughtpharm);
    MEMBER(FreshV3BestResult);
    MEMBER(VisitUpstairs);
    MEMBER(VisitOutside);
    MEMBER(HasOpenedUpgrade);
    MEMBER(HasSeenDebtMenu);
    MEMBER(PrepGameSuccessStreek);
    MEMBER(MiscSaveDoubles);
    MEMBER(MiscSaveInts);
    MEMBER(MiscSaveString);
    MEMBER(LandSectionsOwned);
    MEMBER(LandPurchased);
    MEMBER(NHCharCurrent);
}

#undef MEMBER
