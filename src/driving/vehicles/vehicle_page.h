// What the two pages behind the menu's vehicles tab have in common: four car cards and an exit, in a focus group of the
// page's own name.
#pragma once

#include "core/feature.h"

class ControllerSelectParent;

class VehiclePage : public Feature {
public:
    bool isOpen() const { return shown; }
    ControllerSelectParent& options() const;

    void open();
    void close();

    void reset() override;

protected:
    explicit VehiclePage(std::string_view page) : page(page) {}

    virtual void showCars() = 0;

    std::string_view page;

private:
    bool shown = false;
};
