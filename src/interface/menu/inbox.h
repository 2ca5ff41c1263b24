// The in-game menu's messages: a list, eight to a page and newest first, and a reader that lies over it.
#pragma once

#include "core/feature.h"

#include <vector>

class Label;
struct Gmessage;

// One row of the list.
class messageholder : public Component {
public:
    void TurnOn(const Gmessage& message);
    void TurnOff();

private:
    void configure(Fields& fields) override;

    Handle<Label> title;
    Handle<Label> sendername;
    Handle<Object> NewText;
};

class Inbox : public Feature {
public:
    // The list's widget and its focus group.
    static constexpr std::string_view group = "MessageSelect";
    // What MessageWidgetScroll takes for a whole page; 1 and -1 move the focus.
    static constexpr int nextPage = 10;

    bool messagewidgetopen = false;
    bool messagereadopen = false;

    void OpenMessageWidget();
    void MessageWidgetClose();
    bool canScroll(int direction) const;
    void MessageWidgetScroll(int direction);
    void read(int row);
    void CloseMessageRead();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;
    void RefreshMessageWidget();
    int rowCount() const { return static_cast<int>(MessageWidgetHolders.size()); }

    std::vector<Handle<messageholder>> MessageWidgetHolders;
    int messagewidgetscroll = 0;
};

inline Inbox& inbox() {
    return feature<Inbox>();
}
