#pragma once
// The scene tree of a run: the objects at the top, the canvas size, the frame's update passes and
// the end-of-frame release of destroyed objects.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace engine {

class App;

class World {
public:
    explicit World(App* app = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    App* app() const { return app_; }

    Node* addRoot(std::unique_ptr<Node> node, int index = -1);
    Node* addRoot(std::string name);
    std::size_t rootCount() const { return roots_.size(); }
    Node* root(std::size_t i) const { return roots_[i].get(); }

    // Scene-wide search; sees active objects only. The first name of the path may be anywhere
    // in the tree, the rest are its descendants.
    Node* find(std::string_view path) const;
    // Every active component of type T, in tree order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        visitActive([&](Node& n) {
            for (auto& c : n.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->alive())
                    out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* findFirst() const {
        auto all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    void visitActive(const std::function<void(Node&)>& fn) const;

    // Destroys every object that is not persistent.
    void clearScene();

    // Canvas size in canvas units and the number of pixels per unit.
    Vec2 canvasSize() const { return canvasSize_; }
    float canvasScale() const { return canvasScale_; }
    void setCanvas(Vec2 size, float scale);

    // Anything that changes what is drawn marks the world dirty; a still frame draws nothing.
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

    // One frame's passes over every active, enabled component.
    void update(float dt);
    void lateUpdate(float dt);
    void pause(bool paused);
    // Frees what was destroyed during the frame.
    void collectGarbage();

private:
    friend class Node;
    friend class Component;
    std::vector<Handle<Component>> liveComponents() const;

    App* app_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    Vec2 canvasSize_{750, 1334};
    float canvasScale_ = 1;
    bool dirty_ = true;
};

}  // namespace engine
