// A button that offers a list of `items` to choose from. The list drops open below it, as rows in its own size and
// `rowSprite`; a click anywhere else closes it. The chosen item is shown in the `caption` label, if there is one.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <string>
#include <vector>

class Label;

class PopupList : public Component {
public:
    std::vector<std::string> items;
    Signal<int> chosen;

    // -1 before the first choice.
    int selection() const { return selected; }
    void select(int index);

    bool isOpen() const { return list; }
    void open();
    void close();

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void onDisable() override { close(); }
    void addRow(int index);

    Handle<Label> caption;
    Handle<Object> list;
    std::string rowSprite;
    Color textColor{0, 0, 0, 1};
    int selected = -1;
};
