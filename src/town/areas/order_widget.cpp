/*
 * Writes the run's state into two widgets of the top panel, one for pickup and return, the other
 * for the drop-off. Nothing is remembered between calls: the texts are read from game() each time,
 * so a caller has to call again after an order changes.
 */
#include "town/areas/order_widget.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/pages/pages.h"

namespace {

// All four labels are written on each call, because the pickup and return texts share this widget
// and an old one would otherwise stay visible.
void fillWidget(std::string target, std::string time, std::string count, std::string centerText) {
    pages().ChangeWidgetEnable("TopPanel", "OrderWidget1", true);
    pages().ChangeLabelText("TopPanel", "target", std::move(target));
    pages().ChangeLabelText("TopPanel", "pickuptime", std::move(time));
    pages().ChangeLabelText("TopPanel", "ordercount1", std::move(count));
    pages().ChangeLabelText("TopPanel", "pcentertext", std::move(centerText));
}

} // namespace

void showOrderToPickUp() {
    const DeliverOrder* order = game().hascurrentoder ? game().orderToPickUp() : nullptr;
    if (!order) return hideOrderWidget();
    const std::vector<DeliverOrder>& orders = game().CurrentOrder;
    // A lone order gives order11. With two, it is order12 until the first is picked up and order22
    // afterwards.
    const char* count = orders.size() == 1 ? "order11" : orders.front().OrderPickedUp ? "order22" : "order12";
    const std::string restaurant = texts().FindText("restname" + std::to_string(order->restarget));
    fillWidget(texts().FindText("rtarget", "%value", restaurant), order->PickUpByTextSave, texts().FindText(count), "");
}

void showReturnToCar() {
    const std::vector<DeliverOrder>& orders = game().CurrentOrder;
    std::string text = texts().FindText("orderreturn") + "\n";
    text += texts().FindText("deliverbyx", "%value", orders.front().droppofftimeonly);
    // Needs at least one order. Deadlines of 5:10 and 5:25 end the text as "5:10 & 5:25"; a third
    // order would not be shown.
    if (orders.size() > 1) text += " & " + orders[1].droppofftimeonly;
    fillWidget("", "", "", text);
}

void hideOrderWidget() {
    pages().ChangeWidgetEnable("TopPanel", "OrderWidget1", false);
}

void showDropOffWidget() {
    // Must be called only while there is an active order, since the result is used without a null
    // check.
    const DeliverOrder& order = *game().activeOrder();
    const char* count = game().CurrentOrder.size() == 1  ? "order11"
                        : game().CurrentOrderActive == 0 ? "order12"
                                                         : "order22";
    pages().ChangeWidgetEnable("TopPanel", "DropOffWidget", true);
    pages().ChangeLabelText("TopPanel", "dhdropaddress", order.DeliveryAddress);
    pages().ChangeLabelText("TopPanel", "dhdroptime", order.DropOffSavedText);
    pages().ChangeLabelText("TopPanel", "ordercount2", texts().FindText(count));
}

void hideDropOffWidget() {
    pages().ChangeWidgetEnable("TopPanel", "DropOffWidget", false);
}
