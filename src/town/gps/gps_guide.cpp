/*
 * Keeps a list of targets and draws each one on the icon with the same index. BuildGPSNav fills
 * the list on arrival, decides whether the map shows, and starts the loading picture. Later
 * redraws only move the icons and the ground, since the courier's icon stays put and serves as the
 * origin for all other places. Areas without a guide keep the map hidden.
 */
#include "town/gps/gps_guide.h"

#include "core/maingame.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "interface/pages/pages.h"
#include "town/addresses/street.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/figures/mc_move.h"
#include "town/finds/hidden_item.h"

#include <algorithm>

namespace {

constexpr std::string_view page = "GPSPanel";
constexpr std::string_view loadingRoutine = "GpsLoadUp";
constexpr float mapScale = 0.2F;
constexpr Vec2 frameReach{145, 82};
constexpr int stepsBetweenRedraws = 20;
constexpr double loadingSeconds = 6;
// The courier, the car, and the four pick-ups that can lie in an area at once.
constexpr std::size_t targetsBesidesLandmarks = 6;

bool hasGuide(const AreaTraits& area) {
    return (area.RestPlaza || area.NHDropOff) && !area.MainNHZone;
}

std::string groundOf(const restholder& area) {
    return "gpsground_" + area.name;
}

// An area that is both a plaza and a drop-off gets fronts first, then signs. A front that isn't
// found among the children leaves an empty target here, which check reports.
std::vector<gpsnavobject> landmarksOf(const restholder& area) {
    std::vector<gpsnavobject> landmarks;
    if (area.RestPlaza)
        for (const std::string front : restaurantFronts)
            landmarks.push_back({area.object().child(front), gpsnave::none, nullptr, "gps_" + front});
    if (area.NHDropOff)
        for (const DHStreetSign* sign : area.StreetSigns)
            landmarks.push_back({&sign->object(), gpsnave::none, nullptr, "gps_sign"});
    return landmarks;
}

void showLoading(bool loading) {
    pages().ChangeWidgetEnable(page, "gpsicon", !loading);
    pages().ChangeWidgetEnable(page, "gpsloading", loading);
}

} // namespace

void GpsGuide::configure(Fields& fields) {
    fields.require("NavGpsSprites", NavGpsSprites);
    fields.require("ground", ground);
}

// Tests every interior that has a guide, because drawIcon needs a target behind each entry and an
// icon for it. A plaza without street signs has six fronts, so with the six other targets it needs
// at least 12 icons.
void GpsGuide::check(ContentCheck& check) const {
    for (const restholder* area : areas().AllInteriors) {
        if (!hasGuide(*area)) continue;
        Picture::expect(scene(), groundOf(*area), check);
        const std::vector<gpsnavobject> landmarks = landmarksOf(*area);
        if (landmarks.size() + targetsBesidesLandmarks > NavGpsSprites.size())
            check.report("the GPS has too few icons for " + area->name);
        if (std::ranges::any_of(landmarks, [](const gpsnavobject& landmark) { return !landmark.target; }))
            check.report(area->name + " lacks a restaurant front");
    }
}

void GpsGuide::reset() {
    stopAllRoutines();
    NavGpsObject.clear();
    AdjustGPSView(true);
}

// Needs an active interior. The order of the list decides which icon a target gets: in a plaza
// without signs the courier is 0, the fronts are 1 to 6, the car is 7 and the pick-ups follow.
void GpsGuide::BuildGPSNav() {
    const restholder& area = *areas().ActiveInterior;
    NavGpsObject = landmarksOf(area);
    // The courier goes to the front because the first icon is never redrawn and marks the centre
    // for placeOnMap.
    NavGpsObject.insert(NavGpsObject.begin(), {&courier().object(), gpsnave::player, nullptr, ""});
    if (area.OrderArrival) NavGpsObject.push_back({&area.OrderArrival->object(), gpsnave::vehicle, nullptr, "gps_car"});
    for (HiddenItem* item : area.pickUpSpots())
        if (item->isactive) NavGpsObject.push_back({&item->object(), gpsnave::item, item, "gps_item"});

    // Visibility is settled before the first drawing, and redrawAfterWalking relies on the flag
    // that this sets.
    AdjustGPSView(false);
    NacGPSUpdate();
    // An earlier loading routine still waiting would otherwise end the new loading picture too
    // soon.
    stopRoutine(loadingRoutine);
    startRoutine(GpsLoadUp(), loadingRoutine);
}

Routine GpsGuide::GpsLoadUp() {
    showLoading(true);
    co_await seconds(loadingSeconds);
    showLoading(false);
}

// The map shows only if every condition holds, so callers may pass false at any time without
// forcing it open. The result is also kept in navgpsshown for the redraw.
void GpsGuide::AdjustGPSView(bool forceoff) {
    maingame& state = game();
    state.navgpsshown = !forceoff && values.GameState != gamestate::titlescreen && !state.StoryMode &&
                        state.Settings.gpsenabled && hasGuide(state.area);
    pages().ChangeWidgetEnable(page, "GPSWidget", state.navgpsshown);
}

void GpsGuide::redrawAfterWalking() {
    // Fewer than 20 steps since the last redraw leave the map as it is; the count then starts
    // again from zero.
    if (!game().navgpsshown || courier().WalkingStepsTracker < stepsBetweenRedraws) return;
    courier().WalkingStepsTracker = 0;
    NacGPSUpdate();
}

void GpsGuide::NacGPSUpdate() {
    drawGround();
    // The first icon is the courier's, which never changes.
    for (int index = 1; index < std::ssize(NavGpsSprites); ++index) drawIcon(index);
}

void GpsGuide::drawGround() {
    const restholder* area = areas().ActiveInterior;
    if (!area || !hasGuide(*area)) return;
    // An area without bounds gives an empty rectangle, and so a ground of no size.
    const Rect land = area->bounds().value_or(Rect{});
    ground->setSprite(groundOf(*area));
    ground->setSize(land.size() * mapScale);
    ground->object().setLocalPosition(placeOnMap(land.center()));
}

// An index past the end of the list clears its icon, which also wipes what a previous area left
// there. A pick-up that has been taken is blanked but keeps its entry, so the targets after it
// keep their icons.
void GpsGuide::drawIcon(int index) {
    const gpsnavobject* entry = index < std::ssize(NavGpsObject) ? &NavGpsObject[index] : nullptr;
    const bool shown = entry && (!entry->myhiddenitem || entry->myhiddenitem->isactive);
    if (shown) NavGpsSprites[index]->object().setLocalPosition(GPSNavFindPos(index));
    const std::string number = std::to_string(index);
    pages().ChangeSprite(page, "iconsprite" + number, shown ? "white.psd" : Pages::noSprite);
    pages().ChangeSprite(page, "iconglyph" + number, shown ? entry->glyph : Pages::noSprite);
}

// Each axis is held within the frame on its own, so a distant target rests on the edge. With the
// courier's icon at the origin, a target 1000 units to the right and 100 up comes to (200, 20) and
// is drawn at (145, 20). The index must lie within the list.
Vec2 GpsGuide::GPSNavFindPos(int index) const {
    const Vec2 place = placeOnMap(NavGpsObject.at(index).target->position());
    return {std::clamp(place.x, -frameReach.x, frameReach.x), std::clamp(place.y, -frameReach.y, frameReach.y)};
}

// Adds the scaled distance from the courier to the place of his icon, so as he walks right,
// everything else moves left.
Vec2 GpsGuide::placeOnMap(Vec2 worldPosition) const {
    return NavGpsSprites.front()->object().localPosition() + (worldPosition - courier().position()) * mapScale;
}
