// The interface of the running game: it draws the widgets below all live panels, sends clicks and touches to the
// topmost of them, and answers what is on the screen.
#pragma once

#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_layout.h"

#include <memory>

class Anchor;
class Canvas;
class Engine;
class Label;
class Painter;
struct TextLayout;

class Ui {
public:
    explicit Ui(Engine& engine);
    ~Ui();

    // The frame's click phase.
    void handlePointers();
    void draw(Canvas& canvas);
    void forgetTextures();

    ScreenLayout screen() const;

    // What the mouse last moved over, or what code has put the focus on since. Its button shows the hover look.
    Object* hovered() const { return router.hovered; }
    void setHovered(Object* object) { router.hovered = object; }
    // What the mouse is over now, whatever code has done to the hover.
    Object* underMouse() const { return router.underMouse; }
    // The fingers on the screen, and the mouse while its button is held.
    const std::vector<Touch>& touches() const { return router.touches; }
    bool isTouched(const Object& object) const;

    // From back to front, including those that are fully see-through.
    std::vector<Placement> placements() const { return placeWidgets(panels); }
    // From back to front, those that can be seen: within the window and not faded out.
    std::vector<Widget*> widgetsOnScreen() const;
    bool isOnScreen(const Widget& widget) const;
    // In window pixels from the top left corner; none for a widget that is hidden.
    std::optional<PixelRect> pixelRect(const Widget& widget) const;
    // The widget that a click on that window pixel would reach, or null.
    Widget* widgetAt(Vec2 pixel) const;
    // How its text is set on the screen as it is now.
    TextLayout layOut(const Label& label) const;
    bool textFits(const Label& label) const;

private:
    friend class Anchor;
    friend class Panel;

    void followScreen();

    Engine& owner;
    std::unique_ptr<Painter> painter;
    PointerRouter router{*this};
    std::vector<const Panel*> panels;
    std::vector<Anchor*> anchors;
    Vec2 anchoredTo;
};

Ui& ui();
