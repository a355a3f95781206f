#pragma once
// Ties a handler that content names to an event of a component: the listener lives as long as
// the component, and the handler gets the component's object.

#include <functional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/node.h"

namespace engine {

template <class... Args>
void bindHandler(Event<Args...>& event, Component& owner, std::function<void(Node&)> handler) {
    if (!handler) return;
    event.add(owner, [handler, node = Handle<Node>(&owner.node())](Args...) {
        if (Node* n = node.get()) handler(*n);
    });
}

}  // namespace engine
