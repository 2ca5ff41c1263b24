// A reference that is safe to keep. Objects and components can be destroyed at the end of any frame; a Handle to one
// reads as empty from then on. It converts to a plain pointer, so it is tested and compared like one.
#pragma once

#include <memory>

// Base of everything a Handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // A flag that outlives this thing and turns false when it goes.
    const std::shared_ptr<bool>& lifeFlag() const {
        if (!alive) alive = std::make_shared<bool>(true);
        return alive;
    }

protected:
    ~Tracked() {
        if (alive) *alive = false;
    }

private:
    mutable std::shared_ptr<bool> alive;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : target(pointer), alive(pointer ? pointer->lifeFlag() : nullptr) {}

    T* get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target = nullptr;
    std::shared_ptr<bool> alive;
};
