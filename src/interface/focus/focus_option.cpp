/*
 * Places a group's marks around an option and turns clicks on an option into selections. The group
 * calls Select with itself, and the option moves the group's marks using its own offsets and size.
 * In the other direction, DoClick finds the group above the object and passes it the id of the
 * option beside it.
 */
#include "interface/focus/focus_option.h"

#include "core/clickdata.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "interface/focus/focus_group.h"

namespace {

// How far the frame reaches past the option on each side.
constexpr Vec2 frameMargin{6, 6};

} // namespace

void ControlSelectSub::configure(Fields& fields) {
    fields.read("idname", idname);
    fields.read("leftoffset", leftoffset);
    fields.read("rightoffset", rightoffset);
    fields.read("topoffset", topoffset);
    fields.read("isenabled", isenabled);
    fields.read("ClickOnSelect", ClickOnSelect);
    fields.read("MyClickData", MyClickData);
    fields.read("ScrollUp", ScrollUp);
    fields.read("ScrollDown", ScrollDown);
    fields.read("ScrollLeft", ScrollLeft);
    fields.read("ScrollRight", ScrollRight);
}

void ControlSelectSub::create() {
    if (idname.empty()) idname = object().name();
    myuibutton = object().get<Button>();
    // A link given in the scene wins over the component on the same object.
    if (!MyClickData) MyClickData = object().get<clickdata>();
}

void ControlSelectSub::Select(const ControllerSelectParent& group) const {
    const auto put = [&](const Widget* mark, Vec2 offset) {
        // The offsets grow with the option's scale, so a mark keeps its relative place on an
        // enlarged option. Marks the group lacks are skipped.
        if (mark) mark->object().setPosition(object().position() + offset * object().scale());
    };
    // The left offset is negated, so positive values move both side marks outwards.
    put(group.LeftSprite, {-leftoffset, topoffset});
    put(group.RightSprite, {rightoffset, topoffset});
    put(group.TopSprite, {0, topoffset});

    const auto* own = object().get<Widget>();
    if (!group.framed || !group.TopSprite || !own) return;
    const Rect frame = own->localRect().grown(frameMargin);
    // Overrides the place just given to the top mark: a frame is centred on the option's rectangle
    // and `topoffset` no longer counts.
    put(group.TopSprite, frame.center());
    // An option of 100 by 40 gets a frame of 112 by 52 at local scale 1, and of 224 by 104 at 2,
    // margin included.
    group.TopSprite->setSize(frame.size() * object().localScale());
}

void ButtonControlParent::create() {
    if (auto* button = object().get<Button>()) button->clicked.connect(this, [this] { DoClick(); });
}

void ButtonControlParent::DoClick() {
    auto* myparent = object().getAbove<ControllerSelectParent>();
    const auto* mysub = object().get<ControlSelectSub>();
    // Clicking the option that is already selected makes no sound, as SelectOption ignores it.
    if (myparent && mysub) myparent->SelectOption(mysub->idname, true);
}
