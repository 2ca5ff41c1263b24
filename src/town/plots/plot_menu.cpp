/*
 * Takes a purchase on one plot from the choice of a kind, through the choice of an entry, to a
 * preview that is confirmed or cancelled. openFor fixes the plot, a click on a kind fills
 * NHCObjectsToShow, and a click on an entry sets the preview up on the plot itself while the
 * object standing in that slot is hidden. Confirming charges the price stored with the preview and
 * hands the preview to the plot; cancelling discards it and shows the old object again.
 * CurrentNHCO links these steps, and previewSlot may be called only while it is set.
 */
#include "town/plots/plot_menu.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "engine/scene/template.h"
#include "interface/hud/top_panel.h"
#include "interface/pages/pages.h"
#include "town/plots/plots.h"
#include "town/residents/residents.h"
#include "town/view/cameras.h"

namespace {

constexpr float landscaperDiscount = 0.9F;
// From the plot to the middle of the view, which leaves the plot clear of the window and of the bar.
constexpr Vec2 viewOffset{84, 4};

struct Business {
    std::string_view id;
    // A pointer to the flag in the save record, so that one loop can set or test the flag of any
    // business.
    bool miscinfo::*bought;
};

// Each id has to equal the InternalName of its catalogue entry, or buying that entry here sets no
// flag.
constexpr std::array<Business, 7> businesses{{{"atmnh", &miscinfo::boughtatm},
                                              {"bank", &miscinfo::boughtbank},
                                              {"mailboxnh", &miscinfo::boughtmailbox},
                                              {"landscaping", &miscinfo::boughtlandscape},
                                              {"mida", &miscinfo::boughtmida},
                                              {"gasnh", &miscinfo::boughtgas},
                                              {"pharm", &miscinfo::boughtpharm}}};

// Called for whatever goes into the main slot, so an id outside the table is normal and sets
// nothing. No flag is cleared here: a business that has since been replaced still counts towards
// the seven.
void noteBusinessBought(std::string_view id) {
    for (const Business& business : businesses)
        if (business.id == id) save().*business.bought = true;
    if (std::ranges::all_of(businesses, [](const Business& business) { return save().*business.bought; }))
        rewards().AddReward("buyallbus");
}

// Housing and business have no case of their own and share the default sound.
Sound placingSound(NHCOTagOne kind) {
    switch (kind) {
    case NHCOTagOne::forest: return Sound::ForestPlaced;
    case NHCOTagOne::fields: return Sound::FieldPlaced;
    case NHCOTagOne::fences: return Sound::FencePlaced;
    case NHCOTagOne::mailbox: return Sound::MailboxPlaced;
    default: return Sound::BuildingPlaced;
    }
}

std::vector<const Template*> entriesOf(NHCOTagOne kind) {
    // Filters a copy, because the full catalogue is also what Plots searches when it rebuilds the
    // map.
    std::vector<const Template*> entries = plots().AllNHCustomObjects;
    std::erase_if(entries, [kind](const Template* entry) { return entry->get<NHCObject>()->MainTag != kind; });
    return entries;
}

std::string categoryName(NHCOTagOne kind) {
    return texts().FindText("plotkind" + std::string(nameOf(kind)));
}

} // namespace

int plotPrice(const NHCObject& entry, const miscinfo& record) {
    if (!record.hasBusiness("landscaping")) return entry.BuyCost;
    // The cast drops the fraction: a cost of 55 comes to about 49.5 and is charged as 49.
    return static_cast<int>(static_cast<float>(entry.BuyCost) * landscaperDiscount);
}

PlotMenu::PlotMenu()
    : CatalogueMenu({.page = "NHCustum",
                     .kinds = {"NHMC0", "set", "mctext", categories.size(), categories.size()},
                     .entries = {"NHMC1", "nc", "nctext", 32, 8},
                     .confirmBar = "NHConfirmWidget",
                     .isOpen = &PlayState::nccustumopen}) {}

void PlotMenu::create() {
    onClickAt(Layer::Kinds, "NCCustumMCClick", [this](int category) { NCCustumMCClick(category); });
    onClickAt(Layer::Entries, "NC2CustumClick", [this](int index) { NC2CustumClick(index); });
    onClickAt(Layer::Preview, "NC3FinalConfirm", [this](int) { NC3FinalConfirm(); });
    onClickAt(Layer::Preview, "NC3FinalCancel", [this](int) { NC3FinalCancel(); });
    onClick("NCCustumClose", [this] { NCCustumClose(); });
}

void PlotMenu::reset() {
    CatalogueMenu::reset();
    // Discards a preview that was neither confirmed nor cancelled. After a purchase CurrentNHCO is
    // null, so the new building is left alone.
    if (CurrentNHCO) CurrentNHCO->object().discard();
}

void PlotMenu::openFor(forsalesign& chosen) {
    // Must come before the rows are made, since categoryRow reads the plot.
    plot = &chosen;
    std::vector<Row> rows;
    for (const NHCOTagOne kind : categories) rows.push_back(categoryRow(kind));
    open(texts().FindText("plotmenutitle"), rows);
    cameras().lookAt(chosen.object().position() + viewOffset);
}

CatalogueMenu::Row PlotMenu::categoryRow(NHCOTagOne kind) const {
    Row row{.name = categoryName(kind)};
    // The entry in the middle lends its icon to the kind: index 2 of five, and also index 2 of
    // four. A kind without entries keeps the default icon.
    if (const std::vector<const Template*> entries = entriesOf(kind); !entries.empty())
        row.icon = entries[entries.size() / 2]->get<NHCObject>()->icon;
    // The courier's own plot takes no main building from this menu; that one follows the house
    // level.
    row.enabled = slotFor(kind) != PlotSlot::Main || plot->UniqueLandID != Plots::homePlotId;
    if (!row.enabled) row.note = plainNote("noteyourhome");
    return row;
}

CatalogueMenu::Row PlotMenu::entryRow(const NHCObject& entry) const {
    Row row{texts().FindText(entry.DisplayName), entry.icon, priceNote(plotPrice(entry, save()))};
    const NHCObject* standing = plot->objectIn(slotFor(entry.MainTag));
    const bool isBuilt = standing && standing->InternalName == entry.InternalName;
    // An entry is refused if it already stands in its slot, or if it needs a road that the plot
    // lacks. The reason then takes the place of the price.
    row.enabled = !isBuilt && (plot->FacesRoad || !entry.MustFaceRoad);
    if (!row.enabled) row.note = plainNote(isBuilt ? "noteinplace" : "noteneedsroad");
    return row;
}

void PlotMenu::NCCustumMCClick(int category) {
    if (category < 0 || category >= std::ssize(categories)) return;
    const NHCOTagOne kind = categories[category];
    NHCObjectsToShow = entriesOf(kind);
    // Sorting comes before the rows are made, because NC2CustumClick uses the row number as an
    // index into this list. The full cost serves as the key, as the discount is the same for all.
    sortByPrice(NHCObjectsToShow, [](const Template* entry) { return entry->get<NHCObject>()->BuyCost; });

    std::vector<Row> rows;
    for (const Template* entry : NHCObjectsToShow) rows.push_back(entryRow(*entry->get<NHCObject>()));
    describeBusinesses(kind == NHCOTagOne::business);
    showEntries(categoryName(kind), rows, kind == NHCOTagOne::business ? 1 : 0);
}

// The labels belong to the page, not to the rows, so they must be emptied for the other kinds or
// the text about businesses would stay up.
void PlotMenu::describeBusinesses(bool shown) const {
    const auto describe = [&](const std::string& label, const std::string& key) {
        pages().ChangeLabelText(parts.page, label, shown ? texts().FindText(key) : "");
    };
    describe("businesstext1", "businessothertext");
    for (std::size_t row = 0; row < businesses.size(); ++row)
        describe("btext" + std::to_string(row), "bxtext" + std::to_string(row));
}

void PlotMenu::NC2CustumClick(int index) {
    if (index < 0 || index >= std::ssize(NHCObjectsToShow)) return;
    const Template& entry = *NHCObjectsToShow[index];
    CurrentNHCO = &plot->setUp(entry, slotFor(entry.get<NHCObject>()->MainTag));
    // Needs CurrentNHCO to be set already, because the slot to hide is worked out from the
    // preview.
    showStandingObject(false);
    plot->OverlapCheck(CurrentNHCO);

    if (save().hasBusiness("landscaping")) DevelopmentLog("has landscaping", LogLevel::Prices);
    currentnhobuycost = plotPrice(*CurrentNHCO, save());
    showPreview(texts().FindText(CurrentNHCO->DisplayName), currentnhobuycost, plot->object().position());
}

void PlotMenu::showStandingObject(bool shown) const {
    if (const NHCObject* standing = plot->objectIn(previewSlot())) standing->object().setActive(shown);
}

void PlotMenu::NC3FinalConfirm() {
    // On a refusal nothing changes, and the preview stays up.
    if (!canPurchase()) return;
    save().XXMoney -= currentnhobuycost;
    topPanel().UpdateTopPanel();
    plot->replace(previewSlot(), CurrentNHCO);
    if (previewSlot() == PlotSlot::Main) noteBusinessBought(CurrentNHCO->InternalName);
    sounds().PlayUISound(placingSound(CurrentNHCO->MainTag));
    // The plot owns the building from here on. Were the handle kept, a later reset would discard
    // what was bought.
    CurrentNHCO = nullptr;

    close(false);
    cameras().lookAtCourier();
    // Follows replace, so that a new house gets its resident and a lost one gives its resident up.
    residents().BuildNHMember();
}

void PlotMenu::NC3FinalCancel() {
    // Comes before the handle is emptied, since finding the slot needs the preview.
    showStandingObject(true);
    std::exchange(CurrentNHCO, nullptr)->object().discard();
    plot->OverlapCheck(nullptr);
    leavePreview();
}

void PlotMenu::NCCustumClose() {
    goBack();
    // goBack may only have moved to an earlier layer; the camera stays on the plot until the menu
    // is really closed.
    if (layer() != Layer::Closed) return;
    cameras().lookAtCourier();
    topPanel().TipBoxAdjust(false);
}
