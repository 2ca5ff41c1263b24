// A feature is one part of the game (the inbox, the drive, the door visit) as a component on the controller's object.
// There is exactly one of each, found by its type: `feature<Inbox>().AddMessage(...)`.
#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <string>

class clickdata;

class Feature : public Component {
public:
    using ClickHandler = std::function<void(clickdata*)>;

    // Puts everything about a run, or about what is in reach, back to how it is at launch. Every feature is reset when
    // a game begins, so nothing of the last game leaks into the next.
    virtual void reset() {}

protected:
    // Makes a handler that buttons and code can call by name. Its record is null when code passes none.
    static void onClick(std::string name, ClickHandler handler);
    static void onClick(std::string name, std::function<void()> handler);
    // For buttons that carry a number: a row, a card or a direction. It is -1 when there is no record.
    static void onClickValue(std::string name, std::function<void(int)> handler);
};

Object& controllerObject();
void resetAllFeatures();

template <class T>
T& feature() {
    static Handle<T> found;
    if (!found) found = controllerObject().get<T>();
    return *found;
}
