/*
 * Fills the phone page with a search or an offer and waits for the answer. A caller shows an
 * offer, awaits awaitAnswer and then reads orderselresult, which a click on a button or the
 * caller's readKeys has set. showOffer clears that string first, so the answer to an earlier offer
 * cannot settle the new one. The order stores its restaurant, road and neighbourhood as numbers,
 * from which the helpers build text keys, sprite names and list positions.
 */
#include "delivery/orders/order_app.h"

#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/text_tools.h"
#include "delivery/orders/new_order.h"
#include "engine/platform/random.h"
#include "interface/hud/hud_rules.h"
#include "interface/input/controls.h"
#include "interface/input/rumble.h"
#include "interface/pages/pages.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"

namespace {

constexpr std::string_view page = "Orders";
constexpr std::array leaveButtons{"exit", "exit2"};
// By restaurant.
constexpr std::array dishes{"fgpizza", "fghamburger", "fgtaco", "fgsoup", "fgwing", "fgdonut"};
constexpr int instructionCount = 16;
// The last two assume that the courier is still at home.
constexpr int stackedInstructionCount = 14;
constexpr float buzzStrength = 0.25F;
constexpr float buzzSeconds = 0.4F;

void write(std::string_view label, std::string text) {
    pages().ChangeLabelText(page, label, std::move(text));
}

std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number);
}

// A name that matches neither widget hides both, which is what putAway relies on.
void showOnly(std::string_view widget) {
    for (const std::string_view each : {"OrderWait", "ShowOrder"})
        pages().ChangeWidgetEnable(page, each, each == widget);
}

std::string pickUpLine(const DeliverOrder& order) {
    return texts().FindText("pickupby", "%value", IntToTime(order.pickuphour, order.pickupminute));
}

std::string dropOffLine(const DeliverOrder& order) {
    return texts().FindText("deliveryb", "%value", IntToTime(order.dropoffhour, order.dropoffminute));
}

void describePickUp(const DeliverOrder& order, bool stacked) {
    write("pickup", texts().FindText(stacked ? "pickupstack" : "pickup"));
    // The restaurant number chooses the dish here and the name below; one beyond the six dishes
    // throws.
    pages().ChangeSprite(page, "dish", dishes.at(order.restarget));
    write("restname", texts().FindText(numbered("restname", order.restarget)));
    write("restaddress", texts().FindText(numbered("plaza", order.plazatarget)));
    write("itemcount", texts().FindText(order.itemcount < 2 ? "itemcount" : "itemscount", "%value", order.itemcount));
    write("pickuptime", pickUpLine(order));
    const int instruction = chance().range(0, stacked ? stackedInstructionCount : instructionCount);
    write("pickupinsidetext", texts().FindText(numbered("pickupinstructions", instruction)));
}

void describeDropOff(const DeliverOrder& order) {
    // The road's name is looked up first, because it goes as the value into the sentence that
    // orderlength selects.
    const std::string road = texts().FindText(areas().DriveAreas.at(order.RoadTarget)->NameId);
    write("length", texts().FindText(numbered("dellength", order.orderlength), "%value", road));
    write("deliverto", texts().FindText("deliverto", "%value", customerName(order)));
    write("persontarget", texts().FindText(numbered("NH", order.TargetNH)));
    pages().ChangeSprite(page, "map", numbered("gpsmap", order.TargetNH));
    write("delivertime", dropOffLine(order));
}

} // namespace

void OrderApp::create() {
    onClick("OrderSelect", [this](clickdata* source) {
        // A click that comes without its record leaves the answer empty, and the wait goes on.
        if (source) orderselresult = source->StringFTC;
    });
}

void OrderApp::showSearch() {
    write("title", texts().FindText("searchingforoffers"));
    showSearchDots(0);
    showOnly("OrderWait");
}

void OrderApp::showSearchDots(int dots) {
    // The number becomes the length of the string, so it must not be negative: 3 gives "..." and 0
    // clears the label.
    write("elipse", std::string(dots, '.'));
}

void OrderApp::showOffer(DeliverOrder& order, Offer kind) {
    orderselresult.clear();
    rumble().TryRumble(buzzStrength, buzzSeconds);
    describePickUp(order, kind == Offer::Stacked);
    describeDropOff(order);
    write("money", formatCurrency(order.TotalPay));
    order.droppofftimeonly = IntToTime(order.dropoffhour, order.dropoffminute);
    showOnly("ShowOrder");
}

// The caller's readKeys is a plain function pointer and can capture nothing, so it has to reach
// orderselresult by itself, for instance through orderApp().
Routine OrderApp::awaitAnswer(void (*readKeys)()) const {
    while (orderselresult.empty()) {
        co_await endOfFrame();
        // A click may have answered while the routine waited for the frame to end. Testing again
        // lets that answer stand instead of having readKeys overwrite it.
        if (orderselresult.empty()) readKeys();
    }
    // Uses up the press that gave the answer, so that it does not also act on whatever comes next.
    spendPresses();
}

void OrderApp::putAway() {
    showOnly({});
}

// Covers the reject button and both exits together, since leaving the page would be another way
// round the offer. The accept button is not touched.
void OrderApp::allowRefusal(bool allowed) {
    pages().ChangeButtonEnabled(page, reject, allowed);
    for (const char* button : leaveButtons) pages().ChangeButtonEnabled(page, button, allowed);
}

void OrderApp::showLeaveButtons(bool shown) {
    for (const char* button : leaveButtons) pages().ChangeButtonVisible(page, button, shown);
}

// Can come in the middle of an offer, so it drops a half-given answer and brings back leave
// buttons that a caller had hidden.
void OrderApp::reset() {
    orderselresult.clear();
    showLeaveButtons(true);
    showOfferMark(false);
    putAway();
}

void keepDeadlineTexts(DeliverOrder& order) {
    // Built by the same helpers as the offer's own lines, so the two cannot drift apart in
    // wording; just the "[b]" marks are taken out.
    order.PickUpByTextSave = replaceAll(pickUpLine(order), "[b]", "");
    order.DropOffSavedText = replaceAll(dropOffLine(order), "[b]", "");
}
