/*
 * Looks up how good a car is at each stat and what that is worth on the road. A car's id picks its
 * row in one fixed table of models, the row gives a letter, and a bought upgrade moves that letter
 * to its plus form. The free functions then use the grade as an index into twelve values, so the
 * order of CarRating, of the rows and of the value lists must stay in step.
 */
#include "core/records/drive_car.h"

#include "core/save/miscinfo.h"

#include <algorithm>

namespace {

// The rows below fill these fields by position, so moving one here means moving its column in
// every row.
struct Model {
    std::string_view id;
    CarRating speed, fuel, response, acceleration, maintenance, style, turbo;
};

using enum CarRating;

// clang-format off
constexpr auto models = std::to_array<Model>({
    {"TC", D, A, C, C, B, D, E}, {"TC2", D, A, C, C, B, C, E}, {"TC3", D, A, C, C, B, D, D},
    {"HC", C, B, C, D, A, C, D}, {"HC2", C, A, C, D, A, C, D}, {"HC3", C, B, B, D, A, C, D},
    {"FT", B, D, B, B, C, B, A}, {"FT2", B, D, B, A, C, B, A}, {"FT3", B, D, B, B, B, B, A},
    {"TP", B, S, B, B, A, C, D}, {"TP2", A, S, B, B, A, C, D}, {"TP3", B, S, B, B, A, B, D},
    {"VJ", B, B, C, C, D, B, C}, {"VJ2", B, B, C, C, D, B, B}, {"VJ3", B, B, B, C, D, B, C},
    {"SW", E, C, B, C, B, A, E}, {"SW2", E, B, B, C, B, A, E}, {"SW3", E, C, B, C, B, S, E},
    {"CC", S, E, A, S, D, A, S}, {"CC2", S, E, A, S, C, A, S}, {"CC3", S, D, A, S, D, A, S},
    {"TS", A, S, B, A, E, B, C}, {"TS2", A, S, B, A, D, B, C}, {"TS3", S, S, B, A, E, B, C},
});
// clang-format on

const Model* findModel(std::string_view id) {
    const auto* found = std::ranges::find(models, id, &Model::id);
    return found == models.end() ? nullptr : found;
}

// An unknown id is graded E. The upgrade adds 6, the value of EPlus, so B, which is 3, becomes 9,
// BPlus. This holds as long as the plus grades follow the plain ones in the same order.
int gradeOf(std::string_view id, CarRating Model::*stat, bool upgraded) {
    const Model* model = findModel(id);
    return static_cast<int>(model ? model->*stat : E) + (upgraded ? static_cast<int>(EPlus) : 0);
}

template <class T>
T valueOf(int grade, const std::array<T, CarRatingString.size()>& table) {
    return table[grade >= 0 && grade < std::ssize(table) ? grade : 0];
}

} // namespace

void DriveCar::SetDate(const miscinfo& record) {
    // The record counts months from 0, the car from 1.
    MonthPurchased = record.CurrentMonth + 1;
    DayPurchased = record.CurrentDay;
    YearPurchased = record.CurrentYear;
}

int DriveCar::MaxSpeed() const {
    return gradeOf(CarId, &Model::speed, SpeedUpgrade);
}

int DriveCar::FuelMulti() const {
    return gradeOf(CarId, &Model::fuel, FuelUpgrade);
}

int DriveCar::Responsive() const {
    return gradeOf(CarId, &Model::response, ResponseUpgarde);
}

int DriveCar::Accelerate() const {
    return gradeOf(CarId, &Model::acceleration, AccelUpgrade);
}

int DriveCar::MainDrain() const {
    return gradeOf(CarId, &Model::maintenance, MainUprade);
}

int DriveCar::Style() const {
    return gradeOf(CarId, &Model::style, StyleUprade);
}

int DriveCar::Boost() const {
    return gradeOf(CarId, &Model::turbo, BoostUpgrade);
}

// Ids come in table order, as views of literals that last as long as the program.
std::vector<std::string_view> allCarIds() {
    std::vector<std::string_view> ids;
    for (const Model& model : models) ids.push_back(model.id);
    return ids;
}

bool isCarId(std::string_view id) {
    return findModel(id) != nullptr;
}

// A higher grade number isn't always faster: E+ is 6 and gives 45, while C is 2 and gives 46.
float GetCarMaxSpeed(int grade) {
    return valueOf<float>(grade, {40, 43, 46, 49, 52, 56, 45, 48, 51, 56, 57, 61});
}

// Smaller is better here. Each plus below S+ equals the next plain letter: C+ and B both give
// 0.175.
float GetCarFuelMulti(int grade) {
    return valueOf<float>(grade,
                          {0.25F, 0.225F, 0.2F, 0.175F, 0.15F, 0.125F, 0.225F, 0.2F, 0.175F, 0.15F, 0.125F, 0.1F});
}

float GetCarResponse(int grade) {
    return valueOf<float>(grade, {1.3F, 1.2F, 1.1F, 1.0F, 0.9F, 0.8F, 1.2F, 1.1F, 1.0F, 0.9F, 0.8F, 0.7F});
}

float GetCarAccel(int grade) {
    return valueOf<float>(grade, {0.7F, 0.8F, 1.0F, 1.1F, 1.2F, 1.3F, 0.8F, 0.9F, 1.1F, 1.2F, 1.3F, 1.4F});
}

float GetCarMainDrain(int grade) {
    return valueOf<float>(grade,
                          {0.2F, 0.185F, 0.17F, 0.155F, 0.14F, 0.125F, 0.18F, 0.165F, 0.15F, 0.135F, 0.12F, 0.1F});
}

float GetCarStyle(int grade) {
    return valueOf<float>(grade, {-0.12F, -0.06F, 0, 0.06F, 0.12F, 0.18F, -0.1F, -0.04F, 0.02F, 0.08F, 0.14F, 0.2F});
}

// An upgrade takes off 2, as much as two letters: E+ and C both give 16.
int GetCarBoostDelay(int grade) {
    return valueOf<int>(grade, {18, 17, 16, 15, 14, 13, 16, 15, 14, 13, 12, 11});
}
