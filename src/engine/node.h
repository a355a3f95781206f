#pragma once
// A scene object: a name, ordered children that it owns, components, an active flag and a
// rectangle layout. Objects are found by slash-separated paths of names.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/rect_transform.h"

namespace engine {

class World;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Node* parent() const { return parent_; }
    World* world() const { return world_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t i) const { return children_[i].get(); }
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Takes ownership of `child` and appends it (or inserts it at `index`).
    Node* addChild(std::unique_ptr<Node> child, int index = -1);
    // Convenience: a new empty child.
    Node* addChild(std::string name);
    // Gives up this object from its parent or the world; the caller owns it.
    std::unique_ptr<Node> detach();
    // Moves this object under `newParent` (nullptr: to the top of the world).
    void setParent(Node* newParent, int index = -1);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // From this object's frame to the canvas (canvas units, y up).
    Affine localToCanvas() const;
    // The axis-aligned bounds of the object's rectangle on the canvas.
    Rect canvasRect() const;

    // A descendant by slash-separated path of names, active or not; nullptr when absent.
    Node* find(std::string_view path) const;
    // The first direct child with this name.
    Node* childNamed(std::string_view name) const;
    // "/A/B/C" from the top of the tree.
    std::string path() const;

    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->alive()) return t;
        return nullptr;
    }
    template <class T>
    T* getInParents() const {
        for (const Node* n = this; n != nullptr; n = n->parent_)
            if (T* t = n->get<T>()) return t;
        return nullptr;
    }
    // Components of type T on this object and its descendants, active or not.
    template <class T>
    void collect(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->alive()) out.push_back(t);
        for (auto& ch : children_) ch->collect(out);
    }
    template <class T>
    T* getInChildren() const {
        std::vector<T*> all;
        collect(all);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Removes the object and its subtree from the tree at once; the memory goes at the end of
    // the frame, and every Handle to them reads as empty from now on.
    void destroy();

    // Objects that survive a scene change.
    bool persistent() const { return persistent_; }
    void setPersistent(bool p) { persistent_ = p; }

    // Called by the layout when a field changed.
    void layoutChanged();

private:
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void setWorld(World* world);
    void activate();    // this subtree became active in the world
    void deactivate();  // this subtree stopped being active
    void teardown();    // onDestroy for the subtree and expiry of every token

    std::string name_;
    Node* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_{*this};
    bool active_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
