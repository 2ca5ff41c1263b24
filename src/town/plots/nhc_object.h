// Something that can stand on a plot: a house, a business, a wood, a field, a fence or a mailbox. On a template it is
// an entry of the plot catalogue. Where two of them share a plot, the important parts of one clear away the pieces of
// the other, so that no tree grows through a roof.
#pragma once

#include "core/util/named_enum.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

class AutoSpriteSort;
class nhhomemarker;

NAMED_ENUM(NHCOTagOne, misc, naturaljunk, housing, business, forest, fields, fences, mailbox)

class NHCObject : public Component {
public:
    // The id in plot records, and the text key of its name. Both default to its object's name.
    std::string InternalName;
    std::string DisplayName;
    NHCOTagOne MainTag = NHCOTagOne::misc;
    int BuyCost = 100;
    bool MustFaceRoad = false;
    // What stands for it in the plot menu.
    const Sprite* icon = nullptr;
    Handle<nhhomemarker> MyHomeMarker;

    bool isBuilding() const { return MainTag == NHCOTagOne::housing || MainTag == NHCOTagOne::business; }
    bool isPlanting() const { return MainTag == NHCOTagOne::forest || MainTag == NHCOTagOne::fields; }

    void SortNow();
    // Switches off the pieces of `source` that touch an important part of this.
    void ImportantObjectCheck(NHCObject& source) const;
    void ImportantObjectsOverlapReset();
    void FindSprites();

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override { FindSprites(); }

    std::vector<Handle<SpriteRenderer>> ImportantObject;
    std::vector<Handle<AutoSpriteSort>> AllMySprites;
};

// The two pictures of a mailbox with a flap, for whoever lays out the scene.
class mailboxopen : public Component {
public:
    const Sprite* MailOpen = nullptr;
    const Sprite* MailClosed = nullptr;

private:
    void configure(Fields& fields) override;
};
