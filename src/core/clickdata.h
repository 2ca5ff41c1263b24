// What a click handler is told about the button that was clicked. Handlers that serve several buttons tell them apart
// by StatValue0 and StringFTC, which the scene or code sets.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Button;

class clickdata : public Component {
public:
    Handle<Button> mybutton;
    std::string iname;
    int StatValue0 = -1;
    std::string StringFTC;

    // Takes the button and the name from its object.
    void GetStats();

private:
    void configure(Fields& fields) override;
    void start() override;
};
