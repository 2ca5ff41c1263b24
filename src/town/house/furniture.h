// Furniture, and the slots of a room that hold it. A slot takes one piece of one kind. Some kinds stand on another, as
// a vase on a table, and are only seen while there is something to stand on.
#pragma once

#include "core/records/house_custum.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

class restholder;
struct Template;

// A piece; on a template it is an entry of the furniture catalogue.
class HouseCustumObject : public Component {
public:
    // Also the text key of its name. By default its object's name.
    std::string uniqueid;
    HouseItemType MyType = HouseItemType::none;
    Handle<SpriteRenderer> MySprite;
    // Added to its draw order above the piece that it stands on.
    int ManualSort = 0;
    int Cost = 0;
    // The kind of piece that it stands on.
    HouseItemType RequiresExistingObject = HouseItemType::none;

    // It is the choice that leaves a slot bare.
    bool isPlaceholder() const { return uniqueid.empty() || uniqueid.find("none") != std::string::npos; }

    // The draw order of a preview.
    void DoSort(const restholder& currentarea);
    // Walls lie behind rugs, and rugs behind all that stands.
    void sortAs(HouseItemType kind);
    // Both for all its pictures.
    void setOrder(int order);
    void setShown(bool shown);

    // For laying out scenes.
    void Colideradjust();

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void onEnable() override;
    void onDisable() override { stopRoutine("DoAnimate"); }
    Routine DoAnimate();

    std::vector<Handle<SpriteRenderer>> ExtraSprites;
    bool DoSortExtras = true;
    Handle<SpriteRenderer> ATarget;
    std::vector<const Sprite*> AnimationFrames;
    float AnimationDelay = 0.16F;
};

// A slot.
class HouseObjectPlacement : public Component {
public:
    HouseItemType MyType = HouseItemType::none;
    Handle<HouseCustumObject> CurrentObject;

    // It stands by itself, or on a real piece.
    bool isSupported() const;
    // A copy of a catalogue entry, standing in the slot's place but not yet held by it.
    HouseCustumObject& setUp(const Template& entry);
    // Takes away what it held. The newcomer may be null.
    void replace(HouseCustumObject* newcomer);
    void DoSort();

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;
    // The piece that this slot's piece stands on, or null.
    const HouseCustumObject* base() const { return RequiresTarget ? RequiresTarget->CurrentObject.get() : nullptr; }

    HouseItemType RequiresExistingObject = HouseItemType::none;
    Handle<HouseObjectPlacement> RequiresTarget;
};
