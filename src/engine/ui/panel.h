// The root of a tree of widgets: only widgets below a panel are drawn or clicked. A panel of higher `depth` lies in
// front, and a disabled panel hides everything below it. Panels may be nested.
#pragma once

#include "engine/scene/component.h"

class Panel : public Component {
public:
    explicit Panel(int depth = 0) : layer(depth) {}

    int depth() const { return layer; }

private:
    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    int layer;
};
