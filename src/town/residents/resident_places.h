// The marks in the home neighbourhood that say where people may stand, and whose house is whose.
#pragma once

#include "engine/render/sprite_renderer.h"

class NHCObject;

// A patch of ground, as large as the sprite on its object.
class GroundPatch : public Component {
public:
    Rect bounds() const { return mysprite->bounds(); }

protected:
    void configure(Fields& fields) override;

    Handle<SpriteRenderer> mysprite;
};

// Where a resident or a visitor may stand.
class nhidlespot : public GroundPatch {
public:
    // For laying out scenes.
    void NewRestAdjust();

private:
    void create() override { mysprite->setEnabled(false); }
};

// Where nobody may stand.
class nhimportantzone : public GroundPatch {};

// At the door of a house. It tells the courier who lives there.
class nhhomemarker : public Component {
public:
    Handle<NHCObject> MyParent;
    float detectrange = 20;

private:
    void configure(Fields& fields) override;
    void start() override;
    void update() override;

    Handle<SpriteRenderer> MySprite;
    bool hasbeenclose = true;
};
