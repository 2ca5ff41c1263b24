// Binds the button on its object to the click handler named by `TargetFunction`, which is given the object's clickdata.
#pragma once

#include "engine/scene/component.h"

#include <string>

class ButtonAutoAssign : public Component {
private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void start() override;

    std::string TargetFunction;
};
