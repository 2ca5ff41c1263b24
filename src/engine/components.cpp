/*
 * Enters the engine's physics, rendering and interface components in a registry, each under a
 * string equal to its class name.
 */
#include "engine/components.h"

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/text_entry.h"

// The strings are written apart from the types, so renaming a class does not rename its entry.
void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>("BoxCollider");
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TileMap>("TileMap");

    // Skins and Widget have no include of their own here; their declarations arrive through the
    // other headers.
    registry.addFeature<Skins>("Skins");
    registry.add<Anchor>("Anchor");
    registry.add<Button>("Button");
    registry.add<DragView>("DragView");
    registry.add<Image>("Image");
    registry.add<Label>("Label");
    registry.add<Panel>("Panel");
    registry.add<PopupList>("PopupList");
    registry.add<TextEntry>("TextEntry");
    registry.add<Widget>("Widget");
}
