/*
 * Implements one page: on creation it indexes its children by object name and registers with
 * pages(), and on start it translates its labels and takes its resting position. The change
 * methods look a child up in those indexes and log a miss. Slides and fades run as routines over
 * several frames, each kind guarded by a flag that lets one run at a time.
 */
#include "interface/pages/menuparent.h"

#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float fadeTicksPerSecond = 30;
// A slide at this speed or above skips the animation and lands in one step.
constexpr float instantSlideSpeed = 0.99F;
constexpr float shortestSlideDelay = 0.01F;

bool holdsTextKey(const Label& label) {
    return label.object().tag() == "findtext";
}

// emplace keeps the first child of a name, so a later one with the same name can't be reached
// through the index.
template <class T>
menuparent::Index<T> indexBelow(const Object& page) {
    menuparent::Index<T> index;
    for (T* child : page.collect<T>()) index.emplace(child->object().name(), child);
    return index;
}

} // namespace

const std::string& menuparent::name() const {
    return object().name();
}

void menuparent::configure(Fields& fields) {
    fields.read("HideAtStart", HideAtStart);
    fields.read("adjuststartx", adjuststartx);
    fields.read("adjuststarty", adjuststarty);
    fields.read("IndependentMenu", IndependentMenu);
}

void menuparent::check(ContentCheck& check) const {
    for (const auto& [label, key] : defaulttext) texts().checkKey(check, key);
}

void menuparent::create() {
    MyButtonData = indexBelow<clickdata>(object());
    MySprites = indexBelow<Image>(object());
    MyWidgets = indexBelow<Widget>(object());
    alldragviews = handlesTo(object().collect<DragView>());
    AllButtons = handlesTo(object().collect<Button>());
    for (clickdata* record : object().collect<clickdata>()) record->GetStats();

    // A second label of a name can't be addressed, but is still translated and faded.
    for (Label* label : object().collect<Label>()) {
        const Object& holder = label->object();
        // The first label called "price" is stored as "price"; a second gets its serial number
        // added, such as "price#12", so that LoadText and SetAlpha still reach it.
        if (holder.tag() != "ignorelabel" && !MyLabels.emplace(holder.name(), label).second)
            MyLabels.emplace(fmt::format("{}#{}", holder.name(), label->serial()), label);
    }
    // Registering comes last, so a page found through pages() already has its indexes filled.
    pages().add(*this);
}

void menuparent::start() {
    LoadText();
    if (adjuststartx != noAdjustment) SetPosition({static_cast<float>(adjuststartx), static_cast<float>(adjuststarty)});
    if (HideAtStart) object().setActive(false);
    // Taken after the adjustment, so RestoreDefault returns to the adjusted place.
    DefaultPosition = object().localPosition();
}

// The first run stores each label's text as its key before overwriting it. On later runs emplace
// finds the stored key and leaves it, so the page can be translated again although the label by
// then shows a text and no longer the key.
void menuparent::LoadText() {
    for (const auto& [target, label] : MyLabels)
        if (label && holdsTextKey(*label))
            label->setText(texts().FindText(defaulttext.emplace(target, label->text()).first->second));
}

template <class T>
T* menuparent::find(const Index<T>& index, std::string_view target, std::string_view complaint) const {
    // An entry whose handle is empty counts as missing, just like an unknown name.
    if (const auto found = index.find(target); found != index.end() && found->second) return found->second;
    DebugLog(fmt::format("{}{}, {}", complaint, target, name()), LogLevel::System);
    return nullptr;
}

// Buttons are found through the clickdata on their object, so a button without one is not
// addressable by name.
Button* menuparent::findButton(std::string_view target, std::string_view complaint) const {
    const clickdata* record = find(MyButtonData, target, complaint);
    return record ? record->mybutton.get() : nullptr;
}

void menuparent::LabelText(std::string_view target, std::string text) {
    if (Label* label = find(MyLabels, target, "Label could not find: ")) label->setText(std::move(text));
}

void menuparent::LabelText(std::string_view target, std::string text, Color color) {
    Label* label = find(MyLabels, target, "Label could not find: ");
    if (!label) return;
    label->setText(std::move(text));
    label->setColor(color);
}

void menuparent::LabelAlpha(std::string_view target, float alpha) {
    if (Label* label = find(MyLabels, target, "Label could not find alpha: ")) label->setAlpha(alpha);
}

// The name noSprite disables the image and leaves its last sprite in place; any other name sets
// the sprite and enables the image again.
void menuparent::SpriteImage(std::string_view target, std::string_view sprite) {
    Image* image = find(MySprites, target, "Sprite could not find: ");
    if (!image) return;
    if (sprite != Pages::noSprite) image->setSprite(sprite);
    image->setEnabled(sprite != Pages::noSprite);
}

void menuparent::SpriteImage(std::string_view target, std::string_view sprite, Color color) {
    Image* image = find(MySprites, target, "Sprite could not find: ");
    if (!image) return;
    SpriteImage(target, sprite);
    // The colour is left as it was when the image has just been switched off.
    if (sprite != Pages::noSprite) image->setColor(color);
}

void menuparent::SpriteAlpha(std::string_view target, float alpha) {
    if (Image* image = find(MySprites, target, "Sprite could not find alpha: ")) image->setAlpha(alpha);
}

void menuparent::ButtonVisible(std::string_view target, bool visible, bool enable) {
    Button* button = findButton(target, "Visible B could not find: ");
    if (!button) return;
    button->object().setActive(visible);
    if (enable) button->setEnabled(true);
}

void menuparent::ButtonEnable(std::string_view target, bool enabled, bool visible) {
    Button* button = findButton(target, "Enable B could not find: ");
    if (!button) return;
    button->setEnabled(enabled);
    if (visible) button->object().setActive(true);
}

void menuparent::ButtonSpriteImage(std::string_view target, std::string_view sprite) {
    Button* button = findButton(target, "Sprite could not find: ");
    if (button && button->normalSprite() != sprite) button->setAllSprites(std::string(sprite));
}

bool menuparent::ButtonIsEnabled(std::string_view target) const {
    const Button* button = findButton(target, "Enable B could not find: ");
    return button && button->isEnabled();
}

void menuparent::ChangeWidgetEnable(std::string_view target, bool enabled, bool openmenusound) {
    const Widget* widget = find(MyWidgets, target, "Widget could not find: ");
    // A widget already in the wanted state returns here, so repeated calls don't repeat the sound.
    if (!widget || widget->object().isActive() == enabled) return;
    widget->object().setActive(enabled);
    if (openmenusound) sounds().PlayUISound(enabled ? Sound::PageOpen : Sound::PageClose);
}

// Asks the object itself instead of the indexes, so the child needs no label, image or other
// indexed component.
void menuparent::SpecGOActive(std::string_view child, bool on) {
    if (Object* found = object().child(child))
        found->setActive(on);
    else
        DebugLog(fmt::format("no spec go: {} {}", child, name()), LogLevel::System);
}

// An independent page ignores the active list altogether. Any other page can be dragged only while
// active, and on leaving the list its enabled buttons go back to their normal state, so none keeps
// a hovered or pressed look. Disabled buttons are left alone.
void menuparent::ChangeActive(bool isactive) {
    if (IndependentMenu) return;
    for (DragView* view : alldragviews)
        if (view) view->setEnabled(isactive);
    if (isactive) return;
    for (Button* button : AllButtons)
        if (button && button->isEnabled()) button->setState(ButtonState::Normal);
}

// The panel belongs to the page's parent, not to the page; without a parent or a panel there,
// nothing happens.
void menuparent::MainEnable(bool isactive) {
    const Object* parent = object().parent();
    if (Panel* ParentPanel = parent ? parent->get<Panel>() : nullptr) ParentPanel->setEnabled(isactive);
}

void menuparent::SetPosition(Vec2 position) {
    object().setLocalPosition(position);
}

void menuparent::SetTarget(float xoffset, float yoffset, float speed, float delay) {
    // The exchange sets the flag and returns its old value, so a slide asked for during another is
    // dropped, not queued.
    if (std::exchange(IsMoving, true)) return;
    object().setActive(true);
    startRoutine(DoMove({xoffset, yoffset}, speed, delay));
}

Routine menuparent::DoMove(Vec2 offset, float speed, float delay) {
    if (delay > shortestSlideDelay) co_await seconds(delay);
    const Vec2 from = object().localPosition();
    for (float progress = 0; progress < 1 && speed < instantSlideSpeed;) {
        // At speed 0.05 and 60 frames a second, each frame adds about 0.05, so the slide takes
        // about 20 frames. Scaling by the frame time keeps the duration the same at other frame
        // rates.
        progress += speed * framesPerSecond * frameTime();
        SetPosition(from + offset * std::clamp(progress, 0.0F, 1.0F));
        co_await endOfFrame();
    }
    // Sets the exact end position, and is the whole move when the loop was skipped.
    SetPosition(from + offset);
    // The flag is cleared and the callback emptied before it runs, so the callback may start
    // another slide and set a new FinishMoving.
    IsMoving = false;
    if (FinishMoving) std::exchange(FinishMoving, nullptr)();
}

// A fade asked for while one is running is dropped, even if it goes the other way.
void menuparent::startFade(Routine routine) {
    if (!std::exchange(AlphaChange, true)) startRoutine(std::move(routine));
}

// The sign of `speed` gives the direction. FadeIn(0.1) starts at 0 and adds 0.1 * 30 = 3 per
// second, so it is done in about a third of a second. The clamp keeps the last step from passing 0
// or 1.
Routine menuparent::fade(float alpha, float speed) {
    while (speed > 0 ? alpha < 1 : alpha > 0) {
        alpha += speed * fadeTicksPerSecond * frameTime();
        SetAlpha(std::clamp(alpha, 0.0F, 1.0F));
        co_await endOfFrame();
    }
    AlphaChange = false;
}

// Gives every indexed label and image the same alpha, replacing values set one by one through
// LabelAlpha or SpriteAlpha.
void menuparent::SetAlpha(float alpha) {
    for (const auto& [target, label] : MyLabels)
        if (label) label->setAlpha(alpha);
    for (const auto& [target, image] : MySprites)
        if (image) image->setAlpha(alpha);
}
