/*
 * Checks the JSON form of save records and settings in both directions, on strings alone. toJson
 * has to give exact text, while parseSave and parseSettings are tried with misspelled, misfitting,
 * oversized and broken input. They differ in strictness: a misfit costs parseSave the whole
 * record, but parseSettings just that setting. Values stored by key travel in lists, so LoadSave
 * follows parsing and PrepareSave comes before writing.
 */
#include "core/sample_save.h"
#include "core/save/read_limits.h"
#include "core/save/save_json.h"
#include "engine/ui/utf8.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(SaveJson, AFullRecordComesBackByteForByte) {
    const std::string line = toJson(sampleSave());
    miscinfo read = parseSave(line).value();
    // Takes the keyed values out of their lists, and PrepareSave puts them back. Equal text
    // afterwards shows that the pair neither loses nor reorders them.
    read.LoadSave();
    read.PrepareSave({});
    EXPECT_EQ(toJson(read), line);
    EXPECT_EQ(read.NHName, sampleSave().NHName);
    EXPECT_EQ(read.AllDeliveryScore, sampleSave().AllDeliveryScore);
    EXPECT_THAT(line, HasSubstr(R"("MiscSaveInts":[{"key":"visits","savevalue":4}])"));
    EXPECT_THAT(line, Not(HasSubstr("LoadFromOnline")));
}

TEST(SaveJson, MembersKeepTheirOrderAndNumbersTheirShortestForm) {
    // The volumes are floats and print in the shortest form for a float: 0.15 widened to double
    // would print as 0.15000000596046448.
    EXPECT_EQ(toJson(SettingsSave{}),
              R"({"TargetFrameRate":60,"DoRumble":true,"SwapConfirmCancel":false,"SoundVolume":0.5,"MusicVolume":0.15,)"
              R"("FullScreen":false,"TipDisplay":true,"gpsenabled":true,"ForceButtonStyle":0})");
    miscinfo record;
    EXPECT_THAT(toJson(record), StartsWith(R"({"IsNew":true,"PlaySpecial":true,"StoryLevel":0,"DisplayName":"",)"));
    // A whole number keeps its .0, a sum that isn't quite 0.3 keeps all 17 digits, and infinity,
    // which JSON can't express, becomes 0.0.
    record.AllDeliveryScore = {250, 100000, 0.1 + 0.2, -0.0001, 1e21, std::numeric_limits<double>::infinity()};
    EXPECT_THAT(toJson(record), HasSubstr("[250.0,100000.0,0.30000000000000004,-0.0001,1e+21,0.0]"));
}

TEST(SaveJson, ReadingForgivesWhatItCan) {
    const miscinfo record = parseSave(R"({"xxmoney":1,"XXMoney":2,"storylevel":"3","Unknown":[{}],"InvItem":null,)"
                                      R"("CurrentCars":[null,{"carid":"TC"}],"CurrentPill":77,"DateStart":null,)"
                                      "\"NHName\":\"a\xff\xc3z\"}  ")
                                .value();
    EXPECT_EQ(record.XXMoney, 2);
    EXPECT_EQ(record.StoryLevel, 3);
    EXPECT_EQ(record.RejectXX, 25);
    EXPECT_TRUE(record.InvItem.empty());
    // The null before it still takes a place in the list, so this car is at index 1.
    EXPECT_EQ(record.CurrentCars.at(1).CarId, "TC");
    // Parsing keeps a number that no pill has; bringing it into range is left to repairSave.
    EXPECT_EQ(static_cast<int>(record.CurrentPill), 77);
    // Each byte that isn't valid UTF-8 becomes one question mark.
    EXPECT_EQ(record.NHName, "a??z");
}

TEST(SaveJson, WhatDoesNotFitGivesNoRecord) {
    // Null is refused for a number, although a list or a text accepts it. 1e12 is a valid number
    // but too large for an int.
    for (const char* line : {"null", "[]", "{} x", R"({"XXMoney":)", R"({"XXMoney":"lots"})", R"({"InvItem":"none"})",
                             R"({"StoryLevel":1e12})", R"({"StoryLevel":null})", R"({"CurrentCars":[4]})"})
        EXPECT_FALSE(parseSave(line)) << line;
    // Nesting this deep must be refused rather than followed, since a parser that recursed into
    // each level could run out of stack.
    EXPECT_FALSE(parseSave(R"({"InvItem":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"));
}

TEST(SaveJson, StoresKeepTheLastOfARepeatedKeyAndLoadOnlyOnce) {
    miscinfo record = parseSave(R"({"MiscSaveInts":[{"key":"a","savevalue":1},{"key":"a","savevalue":9}]})").value();
    record.LoadSave();
    // The last of the repeated keys counts, so this is 9 - 20 = -11, raised to the floor of 2.
    record.SubtractIntValue("a", 20, 2);
    record.SubtractIntValue("missing", 1, 0);
    // Must do nothing: loading the lists again would bring a back to 9.
    record.LoadSave();
    // Asking for a missing key also stores the default, so b appears in the text below.
    // Subtracting from a missing key stores nothing.
    EXPECT_EQ(record.GetIntValue("b", 5), 5);
    record.PrepareSave({});
    EXPECT_THAT(toJson(record), HasSubstr(R"([{"key":"a","savevalue":2},{"key":"b","savevalue":5}])"));
}

// However the names stand in the file, and however often.
TEST(SaveJson, AnExactNameWinsWhereverItStands) {
    for (const char* line : {R"({"xxmoney":1,"XXMoney":2,"XXMONEY":3})", R"({"XXMoney":2,"xxmoney":1})"})
        EXPECT_EQ(parseSave(line).value().XXMoney, 2) << line;
    // An exact name replaces what a looser match gave instead of adding to it. Between two equally
    // good matches the later one wins, even when it is null and empties the list.
    const std::pair<const char*, std::vector<int>> lists[] = {
        {R"({"greetingsused":[1,2],"GreetingsUsed":[3]})", {3}},
        {R"({"GreetingsUsed":[3],"greetingsused":[1,2]})", {3}},
        {R"({"GreetingsUsed":[1],"GreetingsUsed":[2,3]})", {2, 3}},
        {R"({"greetingsused":[1],"GREETINGSUSED":[2,3]})", {2, 3}},
        {R"({"GreetingsUsed":[1],"GreetingsUsed":null})", {}},
    };
    for (const auto& [line, kept] : lists) EXPECT_EQ(parseSave(line).value().GreetingsUsed, kept) << line;
}

TEST(SaveJson, TextsAreCutToWhatTheirUseNeeds) {
    const std::string longText = "\"" + std::string(100'000, 'x') + "\"";
    std::string longName = "\"";
    // Each ö takes two bytes, so a cut that counted bytes would leave half as many letters. The
    // closing quote is added where the line is put together.
    for (int letter = 0; letter < 1000; ++letter) longName += "ö";
    const miscinfo record =
        parseSave("{\"DateStart\":" + longText + ",\"DisplayName\":" + longText + ",\"NHName\":" + longName +
                  "\",\"RewardsEarned\":[" + longText + "],\"Messages\":[{\"title\":" + longText +
                  "}],\"MiscSaveString\":[{\"key\":" + longText + ",\"savevalue\":" + longText +
                  "}],\"LastSave\":\"30/12/2026\"}")
            .value();
    EXPECT_EQ(record.DateStart, std::string(32, 'x'));
    EXPECT_EQ(record.LastSave, "30/12/2026");
    EXPECT_EQ(record.DisplayName, std::string(longestId, 'x'));
    EXPECT_EQ(characterCount(record.NHName), miscinfo::longestNHName);
    EXPECT_THAT(record.NHName, StartsWith("öö"));
    EXPECT_EQ(record.RewardsEarned.at(0), std::string(longestId, 'x'));
    EXPECT_EQ(record.Messages.at(0).title, std::string(longestId, 'x'));
    EXPECT_EQ(record.MiscSaveString.at(0).key, std::string(longestId, 'x'));
    EXPECT_EQ(record.MiscSaveString.at(0).savevalue.size(), 256);
}

// One damaged setting mustn't cost the player all the others.
TEST(SaveJson, ASettingThatDoesNotFitKeepsItsDefaultAlone) {
    // MusicVolume is text, but it holds a number and is accepted. The array and the object are
    // skipped whole, with everything nested in them, so the settings after them are still read.
    const SettingsSave settings =
        parseSettings(R"({"SoundVolume":"loud","TargetFrameRate":60.5,"MusicVolume":"0.25","DoRumble":false,)"
                      R"("FullScreen":[true,{"on":[true]}],"TipDisplay":{"on":false},"gpsenabled":null,)"
                      R"("ForceButtonStyle":2})")
            .value();
    EXPECT_EQ(toJson(settings),
              toJson(SettingsSave{.DoRumble = false, .MusicVolume = 0.25F, .ForceButtonStyle = buttonstyle::Xbox}));
    // Forgiveness ends at the structure: text that isn't one complete object gives no settings at
    // all.
    for (const char* line : {"null", "[]", R"({"SoundVolume":0.2)", R"({"SoundVolume":0.2} x)"})
        EXPECT_FALSE(parseSettings(line)) << line;
}
