/*
 * Keeps the object tree, its ownership and the component callbacks in step. An object counts as
 * active only when it is in a world, not destroyed, and its own flag and those of its ancestors
 * are set; addChild(), detach() and setActive() change one of these and run activate() or
 * deactivate() over the subtree as needed. Callbacks go through guarded(), so an exception is
 * logged and the walk goes on. They may also change the tree, which is why those two walks hold
 * handles. destroy() runs the final callbacks before the memory is given up.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go with their owner; their steps already ran in teardown().
    components_.clear();
    children_.clear();
}

int Node::siblingIndex() const {
    // With neither parent nor world it searches its own children, where it cannot be, and gets -1.
    const auto& list = parent_ ? parent_->children_ : world_ ? world_->roots_ : children_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::setSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : world_ ? &world_->roots_ : nullptr;
    if (list == nullptr) return;
    int from = siblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    // This is the index after the move: A, B, C, D with A sent to 2 gives B, C, A, D. Negative or
    // too large means last.
    int to = index < 0 || index > last ? last : index;
    if (from < 0 || from == to) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
    layoutChanged();
}

Node* Node::addChild(std::unique_ptr<Node> child, int index) {
    Node* raw = child.get();
    raw->parent_ = this;
    if (index < 0 || index > static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    // The parent link and the world come first, since activeInHierarchy() reads both.
    raw->setWorld(world_);
    if (raw->activeInHierarchy()) raw->activate();
    layoutChanged();
    return raw;
}

Node* Node::addChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::detach() {
    // Read before the links are cut, as it is false without a world. The callbacks in deactivate()
    // below still see parent_ and world_.
    bool wasActive = activeInHierarchy();
    std::unique_ptr<Node> self;
    auto* list = parent_ ? &parent_->children_ : world_ ? &world_->roots_ : nullptr;
    if (list != nullptr) {
        auto it =
            std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
        if (it != list->end()) {
            self = std::move(*it);
            list->erase(it);
        }
    }
    if (world_) world_->markDirty();
    if (wasActive) deactivate();
    parent_ = nullptr;
    setWorld(nullptr);
    return self;
}

void Node::setParent(Node* newParent, int index) {
    // Under the same parent only the order changes, so no component is disabled and enabled again.
    if (newParent == parent_ && newParent != nullptr) {
        setSiblingIndex(index);
        return;
    }
    // detach() clears world_, so the target is read first.
    World* target = newParent ? newParent->world_ : world_;
    auto self = detach();
    if (!self) return;
    if (newParent) {
        newParent->addChild(std::move(self), index);
    } else if (target) {
        target->addRoot(std::move(self), index);
    }
}

bool Node::activeInHierarchy() const {
    if (world_ == nullptr || destroyed_) return false;
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    // Under an inactive ancestor both values are false and no callback runs.
    bool before = activeInHierarchy();
    active_ = active;
    bool after = activeInHierarchy();
    if (world_) world_->markDirty();
    if (!before && after) activate();
    if (before && !after) deactivate();
}

void Node::attach(std::unique_ptr<Component> c) {
    c->node_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (activeInHierarchy()) {
        Handle<Component> h(raw);
        if (!raw->awoken_) {
            // Set before the call, so that awake() switching the object off and on does not run it
            // twice.
            raw->awoken_ = true;
            guarded(raw->typeName(), [&] { raw->awake(); });
        }
        if (h && raw->enabled_ && !raw->live_ && activeInHierarchy()) {
            raw->live_ = true;
            guarded(raw->typeName(), [&] { raw->onEnable(); });
        }
    }
    if (world_) world_->markDirty();
}

void Node::setWorld(World* world) {
    world_ = world;
    for (auto& ch : children_) ch->setWorld(world);
}

// Own components go before children. awake() runs once in a component's life, onEnable() each time
// it goes live.
void Node::activate() {
    // Steps may change the tree: work from handles and check again after each call.
    Handle<Node> self(this);
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.get();
        if (c == nullptr || !activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            guarded(c->typeName(), [&] { c->awake(); });
        }
        if ((c = h.get()) && c->enabled_ && !c->live_ && activeInHierarchy()) {
            c->live_ = true;
            guarded(c->typeName(), [&] { c->onEnable(); });
        }
    }
    if (!self) return;
    std::vector<Handle<Node>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (Node* n = k.get(); n && n->parent_ == this && n->active_ && activeInHierarchy())
            n->activate();
}

// Children go first, the other way round from activate(). live_ keeps a component from getting
// onDisable() twice in a row.
void Node::deactivate() {
    std::vector<Handle<Node>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (Node* n = k.get(); n && n->parent_ == this) n->deactivate();
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        if (Component* c = h.get(); c && c->live_) {
            c->live_ = false;
            guarded(c->typeName(), [&] { c->onDisable(); });
        }
    }
}

void Node::teardown() {
    if (destroyed_) return;
    destroyed_ = true;
    for (auto& ch : children_) ch->teardown();
    for (auto& c : components_) {
        if (!c->alive()) continue;
        if (c->live_) {
            c->live_ = false;
            guarded(c->typeName(), [&] { c->onDisable(); });
        }
        // A component that was never woken gets no onDestroy().
        if (c->awoken_) guarded(c->typeName(), [&] { c->onDestroy(); });
        c->expire();
    }
    expire();
}

void Node::destroy() {
    if (destroyed_) return;
    World* w = world_;
    bool wasActive = activeInHierarchy();
    if (wasActive) deactivate();
    teardown();
    // teardown() has set destroyed_, so detach() does not run deactivate() again.
    auto self = detach();
    if (self && w) {
        // A component may destroy its own object from within a callback; the world keeps the
        // memory so that the call can return.
        w->deadNodes_.push_back(std::move(self));
    } else if (self) {
        self.reset();
    }
    // An object that no one owned (never attached) is left to whoever holds it.
}

Affine Node::localToCanvas() const {
    Affine m = rect_.localToParent();
    // Each parent multiplies on the left, so a point goes through the innermost frame first.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) m = p->rect_.localToParent() * m;
    return m;
}

Rect Node::canvasRect() const {
    return localToCanvas().bounds(rect_.localRect());
}

Node* Node::childNamed(std::string_view name) const {
    for (auto& ch : children_)
        if (ch->name_ == name && ch->alive()) return ch.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n != nullptr) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        // Empty parts are skipped: "/A//B" finds the same as "A/B", and an empty path gives this
        // object.
        if (!part.empty()) n = n->childNamed(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

// Starts with the top object's name, while find() begins below the object it is called on.
std::string Node::path() const {
    std::string out;
    for (const Node* n = this; n != nullptr; n = n->parent_) out.insert(0, "/" + n->name_);
    return out;
}

void Node::layoutChanged() {
    if (world_) world_->markDirty();
}

}  // namespace engine
