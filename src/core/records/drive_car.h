// One car, owned or for sale. Its seven grades aren't stored: each is its model's own grade, or the same letter with a
// plus once that stat is upgraded. The tables below turn a grade into what it means on the road.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct miscinfo;

enum class CarRating { E, D, C, B, A, S, EPlus, DPlus, CPlus, BPlus, APlus, SPlus };

inline constexpr std::array<std::string_view, 12> CarRatingString{"E",  "D",  "C",  "B",  "A",  "S",
                                                                  "E+", "D+", "C+", "B+", "A+", "S+"};

struct DriveCar {
    std::string CarId;
    float MilesDriven = 0;
    int MonthPurchased = 0; // 1 is January
    int DayPurchased = 0;
    int YearPurchased = 0;
    int SalesCost = 0;
    bool SpeedUpgrade = false;
    bool FuelUpgrade = false;
    bool ResponseUpgarde = false;
    bool AccelUpgrade = false;
    bool MainUprade = false;
    bool StyleUprade = false;
    bool BoostUpgrade = false;

    // Stamps the record's day as the day of purchase.
    void SetDate(const miscinfo& record);

    // Grades, as values of CarRating.
    int MaxSpeed() const;
    int FuelMulti() const;
    int Responsive() const;
    int Accelerate() const;
    int MainDrain() const;
    int Style() const;
    int Boost() const;
};

// Eight families of three tiers: "TC", "TC2", "TC3", "HC"...
std::vector<std::string_view> allCarIds();
bool isCarId(std::string_view id);

// A grade that doesn't exist counts as E.
float GetCarMaxSpeed(int grade);
float GetCarFuelMulti(int grade);
float GetCarResponse(int grade);
float GetCarAccel(int grade);
float GetCarMainDrain(int grade);
float GetCarStyle(int grade);
int GetCarBoostDelay(int grade);
