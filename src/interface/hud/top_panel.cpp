/*
 * Fills the widgets of the panel's page by name, from the save record and the game's state. Which
 * tip and which buttons to show is decided in the HUD rules; this code turns the answers into
 * texts, sizes and positions. `start` has to run before the buttons are laid out, because it
 * records the places that UpdateMainButtonPosition hands out. Once buttons have moved, those saved
 * places are the sole record of the original column.
 */
#include "interface/hud/top_panel.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/platform/formats.h"
#include "engine/scene/fields.h"
#include "engine/ui/widget.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view page = "TopPanel";

// The values index MainButtonAnchors and its saved positions, so they must follow the order of the
// scene's list.
enum MainButton { Interact, Order, Build, Menu, mainButtonCount };

std::string numberedText(std::string_view stem, int number) {
    return texts().FindText(fmt::format("{}{}", stem, number));
}

std::string placeName() {
    const AreaTraits& area = game().area;
    // The main neighborhood goes by the name in the save record, so this test comes before the
    // area's own text.
    if (area.name == "MainNeighborhood") return save().NHName;
    if (!area.NameId.empty()) return texts().FindText(area.NameId);
    if (game().hascurrentoder && !game().CurrentOrder.empty())
        return numberedText("NH", game().CurrentOrder.front().TargetNH);
    return {};
}

std::string textOf(const Tip& tip) {
    if (!tip.restaurant) return texts().FindText(tip.key);
    return texts().FindText(tip.key, "%name", numberedText("restname", *tip.restaurant));
}

} // namespace

void TopPanel::configure(Fields& fields) {
    fields.require("TipWidgetBG", TipWidgetBG);
    fields.require("MainButtonAnchors", MainButtonAnchors);
    // Later code indexes the list by MainButton without checking, so a wrong count has to fail
    // here.
    if (MainButtonAnchors.size() != mainButtonCount) fields.fail("needs four main buttons");
}

void TopPanel::start() {
    for (const Object* button : MainButtonAnchors) MainButtonAnchorsSave.push_back(button->localPosition());
}

void TopPanel::UpdateTopPanel() {
    const miscinfo& record = save();
    const std::string place = placeName();
    pages().ChangeLabelText(page, "money", formatCurrency(record.XXMoney));
    pages().ChangeLabelText(page, "time", IntToTime(record.CurrentHour, record.CurrentMinute));
    pages().ChangeLabelText(
        page, "date",
        fmt::format("{} {}, {}", numberedText("month", record.CurrentMonth), record.CurrentDay, record.CurrentYear));
    pages().ChangeLabelText(page, "location", place);
    // An empty place name hides the plate too, rather than leaving it blank.
    pages().ChangeWidgetEnable(page, "locationplate", !place.empty());
}

void TopPanel::TipBoxAdjust(bool forceoff) {
    const bool wanted = !forceoff && values.GameState != gamestate::titlescreen;
    const std::optional<Tip> tip = wanted ? chooseTip(game(), save(), game().Settings.TipDisplay) : std::nullopt;
    pages().ChangeWidgetEnable(page, "TipsWidget", tip.has_value());
    // With no tip the box is hidden and its old text and height stay as they are.
    if (!tip) return;
    pages().ChangeLabelText(page, "tiptext", textOf(*tip));
    TipWidgetBG->setHeight(tip->height);
}

void TopPanel::UpdateMainButtonPosition() {
    const MainButtons wanted = chooseMainButtons(game());
    // Kept in the game's state too, so the flags there agree with the buttons on screen.
    game().orderbuttonenabled = wanted.order;
    game().custumbuttonenabled = wanted.build;

    int slot = Order;
    // Hidden buttons use up no slot. With Order hidden and Build shown, Build takes slot 1, Menu
    // slot 2, and slot 3 stays vacant. The sequence of this list is the sequence in the column;
    // Interact is not in it and keeps slot 0.
    for (const auto& [button, shown] : {std::pair{Order, wanted.order}, {Build, wanted.build}, {Menu, true}}) {
        MainButtonAnchors[button]->setActive(shown);
        if (shown) MainButtonAnchors[button]->setLocalPosition(MainButtonAnchorsSave[slot++]);
    }
}

void TopPanel::reset() {
    TipBoxAdjust(true);
    UpdateMainButtonPosition();
    // The name of each button's object doubles as the name of its button on page "SM1", so
    // renaming one in the scene breaks this call.
    for (const Object* button : MainButtonAnchors) pages().ChangeButtonEnabled("SM1", button->name(), true);
    pages().ChangeLabelText("SM1", "entertext", texts().FindText("enter"));
    pages().ChangeSpriteAlpha("SM1", "deliverex", 0);
    pages().ChangeWidgetEnable("AreaWarpParent", "AreaWarp", false);
}

std::optional<Rect> TopPanel::tipBoxPlace() const {
    if (values.GameState == gamestate::titlescreen) return std::nullopt;
    // Asks for the standing tip, not the chosen one, so the place is known even while story mode
    // or an open menu keeps the box hidden.
    const std::optional<Tip> tip = standingTip(game(), save(), game().Settings.TipDisplay);
    if (!tip) return std::nullopt;
    // It hangs from its top edge.
    const Rect now = TipWidgetBG->localRect().moved(TipWidgetBG->object().position());
    // Uses the tip's height instead of the box's current one, which may belong to an earlier tip:
    // with the top at 300 and a height of 72, the bottom is 228.
    return Rect{{now.min.x, now.max.y - tip->height}, now.max};
}
