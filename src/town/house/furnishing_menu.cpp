/*
 * Leads the player from the room's slots to the pieces for one slot, then to a preview standing in
 * the room itself. The chosen slot and the preview are shared between these steps: picking a slot
 * sets the first, picking a piece the second. Until the purchase is confirmed, the standing piece
 * is merely hidden and neither the money nor the saved room changes. Confirming or cancelling
 * clears the preview handle, so it holds only a piece that isn't yet bought.
 */
#include "town/house/furnishing_menu.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "engine/scene/template.h"
#include "interface/hud/top_panel.h"
#include "town/areas/areas.h"
#include "town/house/house.h"

namespace {

// Only a piece that costs more counts toward the rewards.
constexpr int triflingCost = 1;

const restholder& room() {
    return *areas().ActiveInterior;
}

bool isOwned(std::string_view id) {
    return contains(save().HouseObjectsPurchased, id);
}

std::string kindName(HouseItemType kind) {
    return texts().FindText("hob" + std::string(nameOf(kind)));
}

const Sprite* iconOf(const HouseCustumObject& piece) {
    return piece.isPlaceholder() ? nullptr : piece.MySprite->sprite();
}

// Both flags are worked out before the piece is added to the purchases, as isOwned would be true
// afterwards. A new piece at 50 takes 50 and raises the count; a new one at 1 takes 1 but doesn't
// count; an owned one takes nothing. The sound follows the same distinction.
void payFor(const HouseCustumObject& piece) {
    const bool isNew = !isOwned(piece.uniqueid);
    const bool counts = isNew && piece.Cost > triflingCost;
    if (isNew) {
        save().XXMoney -= piece.Cost;
        save().HouseObjectsPurchased.push_back(piece.uniqueid);
    }
    if (counts) ++save().HouseItemPurchaseCount;
    sounds().PlayUISound(counts ? Sound::FurnitureBought : Sound::FurniturePlaced);
    topPanel().UpdateTopPanel();
}

// ObjectID and ObjectCurrent run in parallel, one entry per kind, so a new kind is added to both.
// If the kind is second in ObjectID, the piece's id goes to index 1 of ObjectCurrent and replaces
// the one before. The room must already have its record in the save.
void record(const HouseCustumObject& piece) {
    HouseCustum& furnishing = *save().findRoom(room().HomeCustumId);
    if (!contains(furnishing.ObjectID, piece.MyType)) {
        furnishing.ObjectID.push_back(piece.MyType);
        furnishing.ObjectCurrent.emplace_back();
    }
    const auto index = std::ranges::find(furnishing.ObjectID, piece.MyType) - furnishing.ObjectID.begin();
    furnishing.ObjectCurrent[index] = piece.uniqueid;
}

// Reads the count and the purchases as payFor leaves them, so it has to run after payment.
void grantRewards() {
    rewards().grantFrom(
        save().HouseItemPurchaseCount,
        {{1, "HouseItems1"}, {5, "HouseItems2"}, {10, "HouseItems3"}, {25, "HouseItems4"}, {50, "HouseItems5"}});
    // Owning all four is enough, whichever of them stands in the room.
    if (std::ranges::all_of(std::array{"toilet0", "toilet1", "toilet2", "toilet3"}, isOwned))
        rewards().AddReward("Thrones");
}

} // namespace

FurnishingMenu::FurnishingMenu()
    : CatalogueMenu({.page = "HouseCustum",
                     .kinds = {"HC0", "set", "mctext", 12, 6},
                     .entries = {"HC1", "nc", "nctext", 32, 8},
                     .confirmBar = "HCConfirmWidget",
                     .isOpen = &PlayState::housecopen}) {}

void FurnishingMenu::create() {
    onClickAt(Layer::Kinds, "HouseCClick1", [this](int slotIndex) { HouseCClick1(slotIndex); });
    onClickAt(Layer::Entries, "HouseCClick2", [this](int index) { HouseCClick2(index); });
    onClickAt(Layer::Preview, "HC3FinalConfirm", [this](int) { HC3FinalConfirm(); });
    onClickAt(Layer::Preview, "HC3FinalCancel", [this](int) { HC3FinalCancel(); });
    onClick("HouseCustumClose", [this] { HouseCustumClose(); });
}

void FurnishingMenu::reset() {
    CatalogueMenu::reset();
    // A preview that is still open was never paid for, so it must not stay behind in the room.
    if (HouseCustumPurchaseItem) HouseCustumPurchaseItem->object().discard();
}

// Works on its own copy, so the house's full list stays whole. The sorted order is also the order
// of the rows, which HouseCClick2 relies on.
std::vector<const Template*> FurnishingMenu::piecesFor(HouseItemType kind) {
    std::vector<const Template*> pieces = house().AllHouseCustumObjects;
    std::erase_if(pieces, [kind](const Template* entry) { return entry->get<HouseCustumObject>()->MyType != kind; });
    sortByPrice(pieces, [](const Template* entry) { return entry->get<HouseCustumObject>()->Cost; });
    return pieces;
}

// A bare slot is pictured by one of the pieces that it could hold.
CatalogueMenu::Row FurnishingMenu::slotRow(const HouseObjectPlacement& slot) {
    Row row{.name = kindName(slot.MyType), .enabled = slot.isSupported()};
    if (slot.CurrentObject) row.icon = iconOf(*slot.CurrentObject);
    // A slot with a real piece and a sound base needs no note. The rest fall through: bare slots,
    // placeholders, which have no icon, and slots whose base is lacking.
    if (row.icon && row.enabled) return row;
    row.note = plainNote(row.enabled ? "noteempty" : "noteneedsbase");
    // Takes the middle of the pieces by price: index 2 of five, and also of four.
    if (const std::vector<const Template*> pieces = piecesFor(slot.MyType); !pieces.empty())
        row.icon = iconOf(*pieces[pieces.size() / 2]->get<HouseCustumObject>());
    return row;
}

// The piece already standing can't be chosen again. The note starts as the price and is replaced
// for a standing or owned piece; an owned placeholder keeps its price note.
CatalogueMenu::Row FurnishingMenu::pieceRow(const HouseCustumObject& piece) const {
    const HouseCustumObject* standing = HouseCurrentPlacement->CurrentObject;
    Row row{texts().FindText(piece.uniqueid), iconOf(piece), priceNote(piece.Cost)};
    row.enabled = !standing || standing->uniqueid != piece.uniqueid;
    if (!row.enabled)
        row.note = plainNote("noteinplace");
    else if (isOwned(piece.uniqueid) && !piece.isPlaceholder())
        row.note = plainNote("noteowned");
    return row;
}

void FurnishingMenu::ShowHouseCustumL1() {
    std::vector<Row> rows;
    for (const HouseObjectPlacement* slot : room().HousePlacements) rows.push_back(slotRow(*slot));
    open(texts().FindText(room().NameId), rows);
}

// Rows are built from HousePlacements but the click is looked up in MyHouseObjects, so both must
// list the kinds in the same order.
void FurnishingMenu::HouseCClick1(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= std::ssize(room().MyHouseObjects)) return;
    const HouseItemType kind = room().MyHouseObjects[slotIndex];
    HouseCurrentPlacement = room().findSlot(kind);
    HouseObjectsToShow = piecesFor(kind);

    std::vector<Row> rows;
    for (const Template* entry : HouseObjectsToShow) rows.push_back(pieceRow(*entry->get<HouseCustumObject>()));
    showEntries(kindName(kind), rows);
}

void FurnishingMenu::HouseCClick2(int index) {
    if (index < 0 || index >= std::ssize(HouseObjectsToShow)) return;
    // The preview is a real object in the slot, but it doesn't become the slot's CurrentObject
    // until confirmed.
    HouseCustumObject& preview = HouseCurrentPlacement->setUp(*HouseObjectsToShow[index]);
    HouseCustumPurchaseItem = &preview;
    preview.DoSort(room());
    // Hidden and not discarded, so that cancelling can bring it back.
    showStandingPiece(false);
    showPreview(texts().FindText(preview.uniqueid),
                isOwned(preview.uniqueid) ? std::nullopt : std::optional(preview.Cost),
                preview.MySprite->bounds().center());
}

void FurnishingMenu::showStandingPiece(bool shown) const {
    if (const HouseCustumObject* standing = HouseCurrentPlacement->CurrentObject) standing->object().setActive(shown);
}

void FurnishingMenu::HC3FinalConfirm() {
    if (!canPurchase()) return;
    // Emptying the handle keeps a later reset from discarding the piece just bought.
    HouseCustumObject& piece = *std::exchange(HouseCustumPurchaseItem, nullptr);
    payFor(piece);
    // This discards the old piece, which the preview had only hidden.
    HouseCurrentPlacement->replace(&piece);
    record(piece);
    close(false);
    grantRewards();
}

void FurnishingMenu::HC3FinalCancel() {
    leavePreview();
    std::exchange(HouseCustumPurchaseItem, nullptr)->object().discard();
    showStandingPiece(true);
}
