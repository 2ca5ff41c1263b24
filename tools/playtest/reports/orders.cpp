/*
 * Reports the orders that the game holds as a JSON array, with one object for each order and the
 * field names of DeliverOrder as keys. currentOrders walks the list, describe names the fields of
 * one order by hand, and add writes a single field in the form that suits its type. A field that
 * describe doesn't name stays out of the report.
 */
#include "core/maingame.h"
#include "playtest/reports/reports.h"

namespace {

template <class Value>
void add(Json& fields, const char* name, const Value& value) {
    // Decided at compile time, so the call to shortest isn't compiled for strings or bools. A
    // double doesn't count as float here and would be stored as it is.
    if constexpr (std::is_same_v<Value, float>)
        fields[name] = shortest(value);
    else
        fields[name] = value;
}

Json describe(const DeliverOrder& order) {
    // Starts as null and becomes an object with the first add.
    Json fields;
    add(fields, "restarget", order.restarget);
    add(fields, "plazatarget", order.plazatarget);
    add(fields, "restcodename", order.restcodename);
    add(fields, "firstName", order.firstName);
    add(fields, "lastInit", order.lastInit);
    add(fields, "cgender", order.cgender);
    add(fields, "basepay", order.basepay);
    add(fields, "hiddentip", order.hiddentip);
    add(fields, "orderlength", order.orderlength);
    add(fields, "itemcount", order.itemcount);
    add(fields, "RoadTarget", order.RoadTarget);
    add(fields, "TargetNH", order.TargetNH);
    add(fields, "MinutesToPickUp", order.MinutesToPickUp);
    add(fields, "MinutesToDropOff", order.MinutesToDropOff);
    add(fields, "pickupminutesleft", order.pickupminutesleft);
    add(fields, "dropoffminutesleft", order.dropoffminutesleft);
    add(fields, "pickuphour", order.pickuphour);
    add(fields, "pickupminute", order.pickupminute);
    add(fields, "dropoffhour", order.dropoffhour);
    add(fields, "dropoffminute", order.dropoffminute);
    add(fields, "TotalPay", order.TotalPay);
    add(fields, "InitPlazaArrival", order.InitPlazaArrival);
    add(fields, "OrderPickedUp", order.OrderPickedUp);
    add(fields, "HeatLevel", order.HeatLevel);
    add(fields, "FreshnessMeter", order.FreshnessMeter);
    add(fields, "DistanceRemain", order.DistanceRemain);
    add(fields, "WellPrepared", order.WellPrepared);
    add(fields, "PickedUpOnTime", order.PickedUpOnTime);
    add(fields, "DroppedOffOnTime", order.DroppedOffOnTime);
    add(fields, "CarFuelCosts", order.CarFuelCosts);
    add(fields, "CarMaintCosts", order.CarMaintCosts);
    add(fields, "PickUpByTextSave", order.PickUpByTextSave);
    add(fields, "DropOffSavedText", order.DropOffSavedText);
    add(fields, "DeliveryAddress", order.DeliveryAddress);
    add(fields, "FoodSprite", order.FoodSprite);
    add(fields, "MilesDriven", order.MilesDriven);
    add(fields, "droppofftimeonly", order.droppofftimeonly);
    return fields;
}

} // namespace

Json currentOrders(const Playtest&) {
    // An explicit array, so that no orders gives [] and not null. In the state, /orders/0/TotalPay
    // is the pay of the first one.
    Json orders = Json::array();
    for (const DeliverOrder& order : game().CurrentOrder) orders.push_back(describe(order));
    return orders;
}
