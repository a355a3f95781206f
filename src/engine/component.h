#pragma once
// A behaviour attached to a scene object. The steps run in this order: awake (the first time its
// object is active), onEnable, start (before its first update), update and lateUpdate each frame,
// onPause, onDisable, onDestroy. A component may destroy anything from any step.

#include "engine/object.h"

namespace engine {

class Node;
class World;

class Component : public Object {
public:
    Node& node() const { return *node_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and its object active in a world.
    bool isActiveAndEnabled() const;

    // Removes this component at once; its memory goes at the end of the frame.
    void destroy();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void lateUpdate(float /*dt*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // The behaviour's name, for the log.
    virtual const char* typeName() const { return "Component"; }

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
};

}  // namespace engine
