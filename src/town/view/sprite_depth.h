// Two rules keep the picture clean: what stands lower on the screen is drawn in front of what stands higher, and placed
// sprites sit on whole units.
#pragma once

#include "engine/render/sprite_renderer.h"

// The draw order that goes with the height of the sprite's foot.
int SpriteSort(const SpriteRenderer& source);
void sortByHeight(SpriteRenderer& sprite);

// Both cut toward zero.
Vec2 PixelFixT(Vec2 source);
void PixelFix(SpriteRenderer& source);
// To the nearest screen pixel, in a view that many units high. A half goes to the even neighbour.
float RoundToNearestPixel(float units, float viewHeight = 2.4F);

// For laying out scenes: turns a place given in hundreds of units into whole units.
void hundredsToUnits(Object& object);
// The same for its box collider, if it has one.
void colliderHundredsToUnits(Object& object);

// Sorts and snaps the sprite on its object whenever it is switched on.
class AutoSpriteSort : public Component {
public:
    static constexpr int noForcedOrder = -666;

    Handle<SpriteRenderer> MySprite;
    bool ContinueSort = false;
    int ManualAdjust = 0;
    // On unless the scene says otherwise: the first room of a game is entered while the title screen still counts.
    bool SortAtStart = true;
    int ForceToOrder = noForcedOrder;

    void SortNow();

    // For laying out scenes.
    void EditSort() { SortNow(); }
    void NewRestAdjust() { hundredsToUnits(object()); }
    void Colideradjust() { colliderHundredsToUnits(object()); }
    void FindSprite();

private:
    void configure(Fields& fields) override;
    void create() override { FindSprite(); }
    void start() override;
    void onEnable() override;
};
