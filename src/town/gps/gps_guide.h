// The small map of a plaza or a customer's neighbourhood. The courier keeps one place on it, and the ground and the
// icons move round that. What it shows is settled on arrival, and it is redrawn at most once a second.
#pragma once

#include "core/feature.h"

#include <array>

class HiddenItem;
class Image;

// A plaza's restaurant fronts, children of its root, in the order of the restaurants.
inline constexpr std::array restaurantFronts{"discount_pizza_ex", "dude_ex",  "el_taco_ex",
                                             "slowpolt_ex",       "wings_ex", "donuts_ex"};

enum class gpsnave { none, player, vehicle, target, npc, item };

struct gpsnavobject {
    Handle<Object> target;
    gpsnave mytype = gpsnave::none;
    Handle<HiddenItem> myhiddenitem;
    // The sprite on its icon.
    std::string glyph;
};

class GpsGuide : public Feature {
public:
    // The courier comes first.
    std::vector<gpsnavobject> NavGpsObject;
    // From the scene, one to a target.
    std::vector<Handle<Image>> NavGpsSprites;

    // For the active area, once the run's car is parked there.
    void BuildGPSNav();
    void NacGPSUpdate();
    Vec2 GPSNavFindPos(int index) const;
    // Shows it where and when it belongs, and hides it otherwise.
    void AdjustGPSView(bool forceoff);
    // For the per-second tick.
    void redrawAfterWalking();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    Routine GpsLoadUp();
    void drawIcon(int index);
    void drawGround();
    Vec2 placeOnMap(Vec2 worldPosition) const;

    Handle<Image> ground;
};

inline GpsGuide& gps() {
    return feature<GpsGuide>();
}
