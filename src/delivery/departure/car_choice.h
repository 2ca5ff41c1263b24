// The page on which the player picks the run's car from the owned ones, and the question that confirms it. Scene field:
// `VehicleSelectList`, the four cards.
#pragma once

#include "core/feature.h"
#include "driving/vehicles/car_cards.h"

class CarChoice : public Feature {
public:
    static constexpr std::string_view page = "CarSelectMenu";

    // Opens the page and ends when a car has become the run's. The page stays up until `close`.
    Routine choose();
    void close(bool playsound);
    bool isOpen() const { return carselectmenuopen; }

    void reset() override { close(false); }

private:
    void configure(Fields& fields) override;
    void create() override;
    void readKeys();
    void CarSelectSelectCar(int card);
    Routine CarSelectCor(int car);

    CarCards shown{page};
    bool carselectmenuopen = false;
};

inline CarChoice& carChoice() {
    return feature<CarChoice>();
}
