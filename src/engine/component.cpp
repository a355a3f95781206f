/*
 * Runs a component's lifecycle steps when it is switched or destroyed. live_ pairs onEnable with
 * onDisable, and awoken_ keeps awake to a single run. destroy ends by passing ownership to the
 * world's list of dead components.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"

namespace engine {

// Requires an attached component whose object is in a world.
World& Component::world() const {
    return *node_->world();
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && node_ != nullptr && node_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive only the flag changes, and no step runs here.
    if (node_ == nullptr || !node_->activeInHierarchy()) return;
    if (node_->world()) node_->world()->markDirty();
    if (enabled && !live_) {
        if (!awoken_) {
            awoken_ = true;
            guarded(typeName(), [&] { awake(); });
        }
        live_ = true;
        guarded(typeName(), [&] { onEnable(); });
    } else if (!enabled && live_) {
        live_ = false;
        guarded(typeName(), [&] { onDisable(); });
    }
}

void Component::destroy() {
    if (!alive() || node_ == nullptr) return;
    if (live_) {
        live_ = false;
        guarded(typeName(), [&] { onDisable(); });
    }
    if (awoken_) guarded(typeName(), [&] { onDestroy(); });
    expire();
    auto& list = node_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Ownership is moved out before the erase, which would otherwise free this object while its
    // own method is running.
    auto self = std::move(*it);
    list.erase(it);
    if (World* w = node_->world()) {
        w->markDirty();
        w->deadComponents_.push_back(std::move(self));
    }
    // Without a world the component is freed here, as its caller holds no more than a handle.
}

}  // namespace engine
