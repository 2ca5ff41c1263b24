/*
 * Keeps the menu at one of four layers and makes the page match. A menu hands in rows; fill writes
 * them into the numbered options of a list and measures a Sheet, and showLayer, the one place that
 * changes the layer, switches the window, the confirm bar and the focus groups. The sheet has to
 * be stored before showLayer runs, because the window gets its heading and size from it. What open
 * takes from the courier, close gives back.
 */
#include "town/catalogue/catalogue_menu.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/anchor.h"
#include "engine/ui/widget.h"
#include "interface/focus/focus_group.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"
#include "interface/pages/text_colors.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/plots/build_mode.h"
#include "town/view/cameras.h"

namespace {

using Visibility = ControllerSelectParent::Visibility;

constexpr Color white{1, 1, 1, 1};
// For the notes, which stand on white rows.
constexpr Color withinMeans = Color::rgb(0x2c7551);
constexpr Color beyondMeans = Color::rgb(0xab3347);
constexpr Color plain = Color::rgb(0x3b3355);

} // namespace

// Having exactly the price is enough: with 500 in hand, 500 is within means and 501 is beyond. A
// price of zero or less reads as free.
CatalogueMenu::Note CatalogueMenu::priceNote(int price) {
    return {price > 0 ? formatCurrency(price) : texts().FindText("notefree"),
            save().XXMoney >= price ? withinMeans : beyondMeans};
}

CatalogueMenu::Note CatalogueMenu::plainNote(std::string_view key) {
    return {texts().FindText(key), plain};
}

void CatalogueMenu::configure(Fields& fields) {
    fields.require("window", window);
    fields.require("bar", bar);
    fields.require("windowRim", windowRim);
    fields.require("rowPitch", rowPitch);
}

void CatalogueMenu::onClickAt(Layer at, std::string name, std::function<void(int)> handler) {
    // The layer is compared when the click arrives, not when the handler is registered, so a
    // handler for Entries ignores a click that comes during a preview.
    onClickValue(std::move(name), [this, at, act = std::move(handler)](int row) {
        if (shownLayer == at) act(row);
    });
}

// On a closed menu this does nothing. Unlike close, it leaves the walking controls, the courier's
// lock and the signs alone.
void CatalogueMenu::reset() {
    if (shownLayer == Layer::Closed) return;
    showLayer(Layer::Closed);
    pages().HideMenuParent(parts.page);
}

void CatalogueMenu::open(std::string heading, const std::vector<Row>& kinds) {
    pages().SetMenuParentActive(parts.page, false, false, true);
    hideWalkingControls();
    courier().LockMovement = true;
    // The rows come first: the selection below depends on which options are enabled, and showLayer
    // reads kindSheet.
    kindSheet = fill(parts.kinds, std::move(heading), kinds);
    focus(parts.kinds.group).NewPageUp(false);
    showLayer(Layer::Kinds);
    sounds().PlayUISound(Sound::PageOpen);
}

void CatalogueMenu::showEntries(std::string heading, const std::vector<Row>& entries, int spareColumns) {
    entrySheet = fill(parts.entries, std::move(heading), entries);
    entrySheet.columns += spareColumns;
    // With spare columns the window takes its full height, however few rows there are. Three
    // entries at five per column with one spare column give 2 columns by 5 rows, and without it 1
    // by 3.
    if (spareColumns > 0) entrySheet.rows = parts.entries.perColumn;
    showLayer(Layer::Entries);
    sounds().PlayUISound(Sound::PageOpen);

    ControllerSelectParent& options = focus(parts.entries.group);
    // A selection that the list already has is kept. Otherwise the first option is taken, so
    // OptionList must not be empty.
    if (!options.selected()) options.SelectOption(options.OptionList.front()->idname, false);
    options.NewPageUpAlt(true);
}

void CatalogueMenu::showPreview(const std::string& name, std::optional<int> price, Vec2 place) {
    showLayer(Layer::Preview);
    keepBarClearOf(place);
    sounds().PlayUISound(Sound::PageOpen);
    // Something already owned has no price and counts as affordable. canPurchase reads this flag,
    // so it is set anew for each preview.
    affordable = !price || save().XXMoney >= *price;
    pages().ChangeLabelText(parts.page, "desctext", texts().FindText("ncpreviewtext", "%value", name), white);
    pages().ChangeLabelText(parts.page, "costtext",
                            price ? texts().FindText("cost", "%value", formatCurrency(*price))
                                  : texts().FindText("preowned"),
                            affordable ? white : badNewsColor);
    // Reading the price here needs no check of its own, since only an entry with a price can be
    // unaffordable. With 300 in hand and a price of 450, the shortfall is 150.
    pages().ChangeLabelText(
        parts.page, "shortfall",
        affordable ? "" : texts().FindText("noteshortfall", "%value", formatCurrency(*price - save().XXMoney)));
    pages().ChangeButtonEnabled(parts.page, "nhacceptfinal", affordable);
}

// On a small screen a room fills the view, and the bar's usual place is over its doormat.
void CatalogueMenu::keepBarClearOf(Vec2 place) {
    constexpr float coveredShare = 0.16F;
    constexpr float liftClear = 170;
    const Rect view = cameras().CurrentActiveCamera->view(engine().canvas().size());
    // Heights grow upward, so this is the lowest 16 percent of the view. In a view from 0 to 1000
    // a place at 100 lifts the bar by 170, and one at 200 leaves it down.
    const float lift = place.y < view.min.y + view.size().y * coveredShare ? liftClear : 0;
    // Moves the bar only by the difference from the lift it already has. Two low places in a row
    // add 170 and then 0, and a high one after them takes the 170 off again.
    bar->setLocalPosition(bar->localPosition() + Vec2{0, lift - std::exchange(barLift, lift)});
}

void CatalogueMenu::leavePreview() {
    // The rows are not filled again; the list comes back as showEntries left it.
    showLayer(Layer::Entries);
    sounds().PlayUISound(Sound::PageClose);
}

void CatalogueMenu::goBack() {
    if (shownLayer == Layer::Kinds) return close(true);
    // A preview is left through leavePreview, so going back from there does nothing here.
    if (shownLayer != Layer::Entries) return;
    showLayer(Layer::Kinds);
    sounds().PlayUISound(Sound::PageClose);
}

// Does not look at the current layer, so the controls and the courier's movement are given back
// even when the menu is already closed.
void CatalogueMenu::close(bool playsound) {
    showLayer(Layer::Closed);
    pages().HideMenuParent(parts.page, true, playsound);
    showWalkingControls();
    courier().LockMovement = false;
    if (playsound) sounds().PlayUISound(Sound::PageClose);
    buildMode().refreshSigns();
}

CatalogueMenu::Sheet CatalogueMenu::fill(const List& list, std::string heading, const std::vector<Row>& rows) const {
    ControllerSelectParent& options = focus(list.group);
    // Rows beyond the list's capacity are dropped, as there are no options to hold them.
    const int count = std::min<int>(std::ssize(rows), list.capacity);
    for (int index = 0; index < list.capacity; ++index) {
        const std::string number = std::to_string(index);
        const std::string id = list.prefix + number;
        if (index >= count) {
            options.SubEnable(id, false, Visibility::Hide);
            // The note is a label with its own name, so it is emptied too, or it would keep the
            // text of an earlier, longer list.
            pages().ChangeLabelText(parts.page, id + "note", "");
            continue;
        }
        const Row& row = rows[index];
        options.SubEnable(id, row.enabled, Visibility::Show);
        pages().ChangeLabelText(parts.page, list.labelPrefix + number, row.name);
        pages().ChangeLabelText(parts.page, id + "note", row.note.text, row.note.color);
        // A row without an icon gets the "ui_nothing" sprite, so that the slot does not keep the
        // icon of an earlier row.
        pages().ChangeSprite(parts.page, id + "icon", row.icon ? row.icon->name : "ui_nothing");
    }
    // Rounds up: 7 rows at 5 per column give (7 + 4) / 5 = 2 columns, 5 rows high. An empty list
    // still gets one column, with no rows. `perColumn` must not be zero.
    const int columns = (count + list.perColumn - 1) / list.perColumn;
    return {std::move(heading), std::max(columns, 1), std::min(count, list.perColumn)};
}

void CatalogueMenu::showLayer(Layer next) {
    shownLayer = next;
    // Each menu names its own flag in the play state through this member pointer, so the flag
    // always follows the layer.
    game().*parts.isOpen = next != Layer::Closed;
    window->object().setActive(next == Layer::Kinds || next == Layer::Entries);
    pages().ChangeWidgetEnable(parts.page, parts.confirmBar, next == Layer::Preview);
    // Both lists are visited at each change, so the one being left loses its focus along with its
    // widget.
    for (const auto& [list, at] : {std::pair{parts.kinds, Layer::Kinds}, {parts.entries, Layer::Entries}}) {
        pages().ChangeWidgetEnable(parts.page, list.group, next == at);
        focus(list.group).SetActive(next == at);
        if (next == at) showSheet(list, at == Layer::Kinds ? kindSheet : entrySheet);
    }
}

// The window is only as large as its rows need, so that it hides as little as it can.
void CatalogueMenu::showSheet(const List& list, const Sheet& sheet) const {
    pages().ChangeLabelText(parts.page, "heading", sheet.heading);
    showHints();
    // With a rim of 40 by 60 and a pitch of 200 by 30, 2 columns and 5 rows give a window of 440
    // by 210.
    window->setSize(windowRim + rowPitch * Vec2{static_cast<float>(sheet.columns), static_cast<float>(sheet.rows)});
    // The anchors follow only after the window has its new size; earlier they would settle by the
    // old one.
    for (Anchor* anchor : window->object().collect<Anchor>()) anchor->follow();
    const ControllerSelectParent& options = focus(list.group);
    if (const ControlSelectSub* current = options.selected()) current->Select(options);
}

void CatalogueMenu::showHints() const {
    const bool atKinds = shownLayer == Layer::Kinds;
    // With touch alone there is no button to name, so the select or preview hint goes away. The
    // exit text is set either way.
    const bool hasButtons = !devices().touchOnly();
    pages().ChangeLabelText(parts.page, "previewhinttext",
                            hasButtons ? texts().FindText(atKinds ? "select" : "preview") : "");
    pages().ChangeWidgetEnable(parts.page, "previewhint", hasButtons);
    pages().ChangeLabelText(parts.page, "exittext", texts().FindText(atKinds ? "close" : "back"));
}
