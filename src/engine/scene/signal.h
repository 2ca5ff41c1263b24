// News that any number of listeners can subscribe to. It is how a lower layer tells a higher one that something
// happened without knowing who listens. Listeners run in the order in which they connected.
#pragma once

#include "engine/scene/handle.h"

#include <functional>
#include <vector>

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(Listener listener) { connections.push_back({nullptr, std::move(listener)}); }
    // The listener is dropped when its owner is destroyed.
    void connect(const Tracked* owner, Listener listener) {
        connections.push_back({owner->lifeFlag(), std::move(listener)});
    }
    void clear() { connections.clear(); }
    bool empty() const { return connections.empty(); }

    // A listener may connect or clear; the change counts from the next raise.
    void raise(Args... args) {
        std::erase_if(connections, [](const Connection& connection) { return connection.expired(); });
        for (const Connection& connection : std::vector<Connection>(connections))
            if (!connection.expired()) connection.listener(args...);
    }
    void operator()(Args... args) { raise(args...); }

private:
    struct Connection {
        std::shared_ptr<bool> ownerAlive;
        Listener listener;

        bool expired() const { return ownerAlive && !*ownerAlive; }
    };

    std::vector<Connection> connections;
};
