/*
 * Changes what is on the screen, takes pictures of it and checks that its text fits. Objects are
 * looked up by name from the top of the scene, and a name that isn't found is a Failure. The
 * longest path is shotArea: it wakes an area, measures it, lays its road if it has one, draws it
 * into a window resized to fit, and then puts back the window's size and the area's active state.
 */
#include "core/click_handlers.h"
#include "driving/drive/endless_scenery.h"
#include "driving/drive/roadside_scenery.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui.h"
#include "playtest/commands/commands.h"
#include "playtest/screen.h"
#include "town/areas/restholder.h"

namespace {

constexpr float longestAreaSide = 4096;
constexpr Color areaBackground = Color::rgb(0x241b35);

void saveScreenshot(const std::string& file) {
    if (!engine().window().saveScreenshot(file)) throw Failure("cannot write " + file);
}

// A direct child is preferred to a deeper object of the same name. The search goes on below only
// when there is no such child.
Object& objectNamed(const Object& root, const std::string& name) {
    Object* found = root.child(name) ? root.child(name) : root.descendant(name);
    if (!found) throw Failure("there is no object called " + name);
    return *found;
}

// Joins the reach of all the renderers found. `all` starts empty and the first reach is joined
// with itself, so the origin isn't drawn in as it would be from a zero rectangle.
Rect extentOf(const Object& area) {
    std::optional<Rect> all;
    for (const Renderer* renderer : area.collect<Renderer>())
        all = renderer->reach().joined(all.value_or(renderer->reach()));
    if (!all) throw Failure(area.name() + " draws nothing");
    // Only the right side is cut: an area from x = -100 to 9000 ends at 3996. The height has no
    // limit.
    all->max.x = std::min(all->max.x, all->min.x + longestAreaSide);
    return *all;
}

// A road lays only what is near the camera, so the part to be shown is laid first: its ground, which one stretch of
// the road covers, and the things beside it, which stand on their middles.
bool layRoad(const Object& area, const Rect& part) {
    constexpr float widestHalf = 160;
    const std::vector<EndlessScenery*> grounds = area.collect<EndlessScenery>();
    for (EndlessScenery* ground : grounds) ground->arrangeAround((part.min.x + part.max.x) / 2);
    const std::vector<RoadsideScenery*> roadsides = area.collect<RoadsideScenery>();
    // For a part from x = 0 to 400 this lays from -160 to 560, so that a thing whose middle is
    // outside the part but whose edge reaches into it is there too.
    for (RoadsideScenery* roadside : roadsides) roadside->layBetween(part.min.x - widestHalf, part.max.x + widestHalf);
    return !grounds.empty() || !roadsides.empty();
}

void resize(const Call& call) {
    const std::optional<PixelSize> size = parseSize(call.arguments.word());
    if (!size) throw Failure("not a size such as 1280x720");
    call.test.player().resize(*size);
    call.test.step();
}

void shot(const Call& call) {
    call.test.draw();
    saveScreenshot(call.arguments.word());
}

void shotArea(const Call& call) {
    Object& area = objectNamed(engine().scene().top(), call.arguments.word());
    const std::string file = call.arguments.word();
    const int zoom = std::max(1, call.arguments.count(1));
    // Decides twice: whether the holder has to be turned on, and what the area is set back to at
    // the end.
    const bool wasActive = area.isActive();
    area.setActive(true);
    if (auto* holder = area.get<restholder>(); holder && !wasActive) holder->TurnOn(); // for its people to appear
    call.test.step(2); // for its things to find their depth

    // Measured even when the script gives its own corners, so an area that draws nothing fails
    // either way.
    Rect part = extentOf(area);
    if (!call.arguments.empty()) {
        // Corners count from the area's own position: for an area at 1000,0 the corners 10,20 and
        // 110,80 give the part from 1010,20 to 1110,80. The first is read on its own to keep the
        // two in order.
        const Vec2 corner = call.arguments.point();
        part = Rect::between(corner, call.arguments.point()).moved(area.position());
    }
    part = {snapToUnit(part.min), snapToUnit(part.max)};
    if (layRoad(area, part)) {
        call.test.step(2); // which brings the ground back under the camera
        // Laid a second time because the steps have moved the ground away from the part. No step
        // may come between this and the drawing.
        layRoad(area, part);
    }
    const PixelSize screen = engine().window().size();
    // A part of 300 by 200 at zoom 2 needs a window of 600 by 400.
    engine().window().resize({static_cast<int>(part.size().x) * zoom, static_cast<int>(part.size().y) * zoom});
    engine().scene().stage().drawArea(engine().canvas(), part, zoom, areaBackground);
    // The result is kept until the window and the area are as they were, so a file that can't be
    // written doesn't leave the game at the picture's size.
    const bool saved = engine().window().saveScreenshot(file);
    engine().window().resize(screen);
    area.setActive(wasActive);
    if (!saved) throw Failure("cannot write " + file);
}

Object& pageOrChild(const Call& call) {
    Object* found = &engine().scene().top();
    // Each further word is looked up under the object found before it, so "SM1 openmenu" means
    // that button within that page. At least one word is read.
    do found = &objectNamed(*found, call.arguments.word());
    while (!call.arguments.empty());
    return *found;
}

void show(const Call& call) {
    // Goes up to the root, so that no inactive parent or disabled panel on the way keeps the
    // object hidden. Siblings stay as they are.
    for (Object* object = &pageOrChild(call); object; object = object->parent()) {
        object->setActive(true);
        if (Panel* panel = object->get<Panel>()) panel->setEnabled(true);
    }
    call.test.step();
}

void hide(const Call& call) {
    // Touches neither parents nor panels and takes no step, so it doesn't undo all that "show"
    // did.
    pageOrChild(call).setActive(false);
}

void callHandler(const Call& call) {
    const std::string name = call.arguments.word();
    // What follows the name picks the form of the call: nothing, a number or a word. A number is
    // cut to an int, so 2.9 arrives as 2.
    if (!clickHandlers().has(name)) throw Failure("there is no handler called " + name);
    if (call.arguments.empty())
        clickHandlers().call(name);
    else if (call.arguments.nextIsNumber())
        clickHandlers().callWithValue(name, static_cast<int>(call.arguments.number()));
    else
        clickHandlers().callWithWord(name, call.arguments.word());
    call.test.step();
}

void expectFits(const Call&) {
    const PixelSize screen = engine().window().size();
    // Gathers every label that fails, so that one message names them all.
    std::string clipped;
    for (const Widget* widget : ui().widgetsOnScreen()) {
        const Label* label = widget->object().get<Label>();
        if (!label || label->text().empty()) continue;
        const PixelRect rect = *ui().pixelRect(*label);
        const bool inside =
            rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.width && rect.y + rect.height <= screen.height;
        // On a screen 640 wide, a label at x = 600 with a width of 50 ends at 650 and is listed.
        // So is one that lies inside the screen but whose text is too big for it.
        if (!inside || !ui().textFits(*label)) clipped += ' ' + pageOf(label->object()) + '/' + label->object().name();
    }
    if (!clipped.empty())
        throw Failure("clipped at " + std::to_string(screen.width) + 'x' + std::to_string(screen.height) + ':' +
                      clipped);
}

void expectFitsAllScreens(const Call& call) {
    // The window's own size is read while this list is built, before the first resize. Standing
    // last, it brings the window back to where it began. A failure ends the loop earlier, at the
    // size that caused it.
    for (const PixelSize size :
         {PixelSize{640, 360}, {1024, 768}, {1280, 720}, {2560, 1080}, engine().window().size()}) {
        engine().window().resize(size);
        call.test.step();
        expectFits(call);
    }
}

} // namespace

void addScreenCommands(CommandTable& table) {
    table.insert({{"resize", resize},
                  {"shot", shot},
                  {"shot-area", shotArea},
                  {"show", show},
                  {"hide", hide},
                  {"call", callHandler},
                  {"expect-fits", expectFits},
                  {"expect-fits-all-screens", expectFitsAllScreens}});
}
