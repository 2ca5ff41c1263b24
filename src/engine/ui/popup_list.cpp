/*
 * Builds the open list as a temporary child object with a panel of its own, a huge click catcher
 * and one button row per item. `list` doubles as the open flag: `open` does nothing while it is
 * set, and `close` empties it. A click on a row ends in `select`, which other code may also call
 * while the list is closed.
 */
#include "engine/ui/popup_list.h"

#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

namespace {

constexpr Vec2 largerThanAnyScreen{20000, 20000};

} // namespace

void PopupList::configure(Fields& fields) {
    fields.read("items", items);
    fields.read("caption", caption);
    fields.read("rowSprite", rowSprite);
    fields.read("textColor", textColor);
}

void PopupList::check(ContentCheck& check) const {
    if (!object().get<Button>()) check.report("needs a Button on its object");
    Picture::expect(scene(), rowSprite, check);
}

void PopupList::create() {
    if (auto* button = object().get<Button>()) button->clicked.connect(this, [this] { open(); });
}

void PopupList::select(int index) {
    // An index out of range changes nothing and sends no signal, while choosing the current item
    // again does send one.
    if (index < 0 || index >= std::ssize(items)) return;
    selected = index;
    if (caption) caption->setText(items[index]);
    chosen(index);
}

void PopupList::open() {
    if (list) return;
    list = &object().addChild("list");
    list->add<Panel>(object().getAbove<Panel>()->depth() + 1);
    Object& outside = list->addChild("outside");
    outside.add<Widget>().setSize(largerThanAnyScreen);
    outside.add<Button>().clicked.connect(this, [this] { close(); });
    for (int index = 0; index < std::ssize(items); ++index) addRow(index);
}

void PopupList::addRow(int index) {
    const Rect own = object().get<Widget>()->localRect();
    Object& row = list->addChild(items[index]);
    // With a button 40 units high, row 0 is centred 40 below its centre and row 1 80 below, so the
    // rows touch.
    row.setLocalPosition(own.center() - Vec2{0, own.size().y * (index + 1)});
    auto& image = row.add<Image>();
    image.setSprite(rowSprite);
    image.setSize(own.size());
    // Closing comes first, so that whoever hears `chosen` finds the list closed.
    row.add<Button>().clicked.connect(this, [this, index] {
        close();
        select(index);
    });

    auto& label = row.addChild("text").add<Label>();
    label.setText(items[index]);
    label.setSize(own.size());
    label.setColor(textColor);
}

void PopupList::close() {
    if (list) std::exchange(list, nullptr)->discard();
}
