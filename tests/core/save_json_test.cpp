#include "core/sample_save.h"
#include "core/save/save_json.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(SaveJson, AFullRecordComesBackByteForByte) {
    const std::string line = toJson(sampleSave());
    miscinfo read = parseSave(line).value();
    read.LoadSave();
    read.PrepareSave({});
    EXPECT_EQ(toJson(read), line);
    EXPECT_EQ(read.NHName, sampleSave().NHName);
    EXPECT_EQ(read.AllDeliveryScore, sampleSave().AllDeliveryScore);
    EXPECT_THAT(line, HasSubstr(R"("MiscSaveInts":[{"key":"visits","savevalue":4}])"));
    EXPECT_THAT(line, Not(HasSubstr("LoadFromOnline")));
}

TEST(SaveJson, MembersKeepTheirOrderAndNumbersTheirShortestForm) {
    EXPECT_EQ(toJson(SettingsSave{}),
              R"({"TargetFrameRate":60,"DoRumble":true,"SwapConfirmCancel":false,"SoundVolume":0.5,"MusicVolume":0.15,)"
              R"("FullScreen":false,"TipDisplay":true,"gpsenabled":true,"ForceButtonStyle":0})");
    miscinfo record;
    EXPECT_THAT(toJson(record), StartsWith(R"({"IsNew":true,"PlaySpecial":true,"StoryLevel":0,"DisplayName":"",)"));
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
    EXPECT_EQ(record.CurrentCars.at(1).CarId, "TC");
    EXPECT_EQ(static_cast<int>(record.CurrentPill), 77);
    EXPECT_EQ(record.NHName, "a??z");
}

TEST(SaveJson, WhatDoesNotFitGivesNoRecord) {
    for (const char* line : {"null", "[]", "{} x", R"({"XXMoney":)", R"({"XXMoney":"lots"})", R"({"InvItem":"none"})",
                             R"({"StoryLevel":1e12})", R"({"StoryLevel":null})", R"({"CurrentCars":[4]})"})
        EXPECT_FALSE(parseSave(line)) << line;
    EXPECT_FALSE(parseSave(R"({"InvItem":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"));
}

TEST(SaveJson, StoresKeepTheLastOfARepeatedKeyAndLoadOnlyOnce) {
    miscinfo record = parseSave(R"({"MiscSaveInts":[{"key":"a","savevalue":1},{"key":"a","savevalue":9}]})").value();
    record.LoadSave();
    record.SubtractIntValue("a", 20, 2);
    record.SubtractIntValue("missing", 1, 0);
    record.LoadSave();
    EXPECT_EQ(record.GetIntValue("b", 5), 5);
    record.PrepareSave({});
    EXPECT_THAT(toJson(record), HasSubstr(R"([{"key":"a","savevalue":2},{"key":"b","savevalue":5}])"));
}
