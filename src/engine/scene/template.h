// An object that the scene sources describe for code to make copies of. Its prototype is configured but never created
// or drawn, so a catalogue can read a price or a name from it without making one.
#pragma once

#include "engine/scene/object.h"

struct Template {
    DataView source;
    const Object* prototype = nullptr;

    const std::string& name() const { return prototype->name(); }

    template <class T>
    const T* get() const {
        return prototype->get<T>();
    }
};
