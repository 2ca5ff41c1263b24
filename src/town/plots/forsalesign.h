// One plot. Until it is bought it shows a sale sign; after that, in build mode, a construction sign. It has four slots
// for the things that stand on it. Each room of the courier's house is a plot too, for the sake of that second sign.
#pragma once

#include "core/records/neighbourhood.h"
#include "engine/physics/box_collider.h"
#include "town/plots/nhc_object.h"

#include <array>

struct Template;

// In the order in which a plot is filled.
enum class PlotSlot { Nature, Fence, Mailbox, Main };

inline constexpr std::array allPlotSlots{PlotSlot::Nature, PlotSlot::Fence, PlotSlot::Mailbox, PlotSlot::Main};

// Where a bought object of that kind goes.
PlotSlot slotFor(NHCOTagOne kind);
std::string& recordedId(NHObjectSave& record, PlotSlot slot);

class forsalesign : public Component {
public:
    std::string UniqueLandID;
    float detectrange = 25;
    bool HasBeenPurchased = false;
    bool FacesRoad = false;
    Handle<NHCObject> MyCurrentNHObject;
    Handle<NHCObject> NatureObject;
    Handle<NHCObject> MyNHFence;
    Handle<NHCObject> MyMailBox;

    Handle<NHCObject>& objectIn(PlotSlot slot);
    // The sign whose prompt it offers.
    const Object& sign() const;

    void UpdateStatus();
    void CEnableCustum(bool on);
    // Also whether it offers its prompt.
    void HideObjects(bool isshown);
    // Clears away the pieces that are in each other's way, among its own objects and a preview, which may be null.
    void OverlapCheck(NHCObject* othertestobject);

    // A copy of a catalogue entry, standing in that slot's place but not yet held by it.
    NHCObject& setUp(const Template& entry, PlotSlot slot);
    // Takes away what the slot held, and records the newcomer, which may be null.
    void replace(PlotSlot slot, NHCObject* newcomer);

private:
    void configure(Fields& fields) override;
    void create() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void makeRoomFor(NHCObject& preview);
    void takePromptDown();
    bool isPrompting() const;

    Handle<SpriteRenderer> mysp;
    Handle<SpriteRenderer> MySaleSign;
    Handle<SpriteRenderer> ConSign;
    Handle<BoxCollider> SignBox;
    // It was near the courier at the last check.
    bool isactive = false;
    bool AlwaysActive = false;
};
