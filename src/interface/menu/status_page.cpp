/*
 * Fills the in-game menu's status tab with pairs of labels: a title looked up in the texts and a
 * value formatted from the save record. The values are read during the call, so a later change to
 * the record shows only after another call.
 */
#include "interface/menu/status_page.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "engine/platform/formats.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

void showStatusPage() {
    const miscinfo& record = save();
    // A row's place here is its label number: "money" is row 0 and fills labela0 and labelb0,
    // "equipmenttitle" is row 15 and fills labela15 and labelb15. Inserting a row moves those
    // below it to other labels, and the page must have a label pair for each row.
    const std::pair<const char*, std::string> rows[] = {
        {"money", record.ShowMoney()},
        {"hhlevel", record.ShowHouseLevel()},
        {"hdebt", formatCurrency(record.HDebt)},
        {"ccdebt", formatCurrency(record.CCDebt)},
        {"education", texts().FindText(fmt::format("educationlvl{}", record.EducationLevel))},
        {"totaldelivery", record.TotalDelivery()},
        {"avgperdelivery", record.AvgDelivery()},
        {"highestorderpay", "$" + LargeString(record.RecordHighOrderPay, 2)},
        {"totalearned", formatCurrency(record.AllMoneyEarned)},
        {"acceptrate", fmt::format("{}%", record.AcceptRate)},
        {"crating", fmt::format("{}", roundToDecimals(record.CustomerRating, 2))},
        {"milesdriven", LargeString(record.MilesDriven, 0)},
        {"totalgas", "$" + LargeString(record.TotalGasCosts, 2)},
        {"totalmain", "$" + LargeString(record.TotalMainCosts, 2)},
        {"landownedcounter", std::to_string(record.LandPurchased)},
        {"equipmenttitle", texts().FindText(fmt::format("equipmenttext{}", game().MCCharId))},
    };
    pages().ChangeWidgetEnable(menuPage, "statuswidget", true);
    int row = 0;
    for (const auto& [title, value] : rows) {
        pages().ChangeLabelText(menuPage, fmt::format("labela{}", row), texts().FindText(title));
        pages().ChangeLabelText(menuPage, fmt::format("labelb{}", row), value);
        ++row;
    }
}
