// A spot where money or a part may lie. While something does, it shows its picture and prompts when the courier is
// near.
#pragma once

#include "core/records/game_item.h"
#include "engine/render/sprite_renderer.h"

struct DeliverOrder;

// What a spot's `OtherCodeName` may be. An ordinary spot has none.
namespace SpotCode {

constexpr std::string_view BonusCashMachine = "atm";
constexpr std::string_view BonusMailbox = "mailbox";
// These two are also the names of their objects.
constexpr std::string_view HomeCashMachine = "atmitem";
constexpr std::string_view HomeMailbox = "mailboxitem";

} // namespace SpotCode

class HiddenItem : public Component {
public:
    Handle<SpriteRenderer> mysprite;
    // It lies on the ground.
    bool isactive = false;
    itemtype ItemType = itemtype::undefined;
    // The amount of money, or 1 for a part.
    int itemCount = 0;
    float detectrange = 0.2F;
    // The courier is in range and the prompt is up.
    bool hasbeenclose = false;
    std::string itemdesc;
    std::string OtherCodeName;

    // A small item is money, and any other a part. What isn't forced is drawn by chance.
    void TurnOn(bool smallitem, const DeliverOrder* currentorder = nullptr, itemtype forceitem = itemtype::undefined,
                int forceitemcount = -1);
    void TurnOff();

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;
    // Or it could be picked up from another area.
    void onDisable() override { leaveRange(); }
    void onDestroy() override;
    void leaveRange();
};
