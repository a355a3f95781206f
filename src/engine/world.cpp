/*
 * Keeps the scene tree and runs its frame passes. Roots are owned here, and destroyed objects wait
 * in two dead lists until collectGarbage() frees them. The passes never call components while
 * walking the tree: liveComponents() first collects handles through visitActive(), and each handle
 * is asked again just before its call, since an earlier callback may have destroyed or disabled
 * the component. A component gets update() and lateUpdate() only after update() has started it.
 */
#include "engine/world.h"

#include "engine/log.h"

namespace engine {

World::World(App* app) : app_(app) {}

World::~World() {
    // Every root is torn down while all the roots still exist; only then is the first one freed.
    for (auto& r : roots_) r->teardown();
    roots_.clear();
    deadNodes_.clear();
    deadComponents_.clear();
}

Node* World::addRoot(std::unique_ptr<Node> node, int index) {
    Node* raw = node.get();
    raw->parent_ = nullptr;
    // With 3 roots, index 3 inserts at the end, while 4 and -1 append.
    if (index < 0 || index > static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(node));
    } else {
        roots_.insert(roots_.begin() + index, std::move(node));
    }
    raw->setWorld(this);
    markDirty();
    // Activation comes last, when the node is already among the roots and knows its world.
    if (raw->activeInHierarchy()) raw->activate();
    return raw;
}

Node* World::addRoot(std::string name) {
    return addRoot(std::make_unique<Node>(std::move(name)));
}

void World::visitActive(const std::function<void(Node&)>& fn) const {
    std::function<void(Node&)> walk = [&](Node& n) {
        // An inactive or dying node hides its whole subtree. `fn` must not add or remove roots,
        // because the loop below holds iterators into roots_.
        if (!n.activeSelf() || !n.alive()) return;
        fn(n);
        for (std::size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i));
    };
    for (auto& r : roots_) walk(*r);
}

Node* World::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/A/B/C" gives first "A" and rest "B/C"; "A" alone leaves rest empty, and the match itself
    // is the target.
    auto slash = path.find('/');
    auto first = path.substr(0, slash);
    auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Node* found = nullptr;
    std::function<bool(Node&)> walk = [&](Node& n) {
        if (!n.activeSelf() || !n.alive()) return false;
        if (n.name() == first) {
            // A match whose descendants fail does not end the search: the walk goes on below it
            // and into the later roots.
            Node* target = rest.empty() ? &n : n.find(rest);
            if (target != nullptr && target->activeInHierarchy()) {
                found = target;
                return true;
            }
        }
        for (std::size_t i = 0; i < n.childCount(); ++i)
            if (walk(*n.child(i))) return true;
        return false;
    };
    for (auto& r : roots_)
        if (walk(*r)) break;
    return found;
}

void World::clearScene() {
    std::vector<Handle<Node>> doomed;
    for (auto& r : roots_)
        if (!r->persistent()) doomed.emplace_back(r.get());
    // Collected beforehand, so that roots_ is not being walked while destroy() runs.
    for (auto& h : doomed)
        if (Node* n = h.get()) n->destroy();
}

void World::setCanvas(Vec2 size, float scale) {
    if (size == canvasSize_ && scale == canvasScale_) return;
    canvasSize_ = size;
    canvasScale_ = scale;
    markDirty();
}

std::vector<Handle<Component>> World::liveComponents() const {
    std::vector<Handle<Component>> out;
    out.reserve(256);
    visitActive([&](Node& n) {
        for (auto& c : n.components())
            if (c->alive() && c->enabled_) out.emplace_back(c.get());
    });
    return out;
}

void World::update(float dt) {
    // One snapshot serves both loops, so a component added during them waits for the next frame.
    auto snapshot = liveComponents();
    for (auto& h : snapshot) {
        Component* c = h.get();
        if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so start() is not tried again next frame, however it ends.
        c->started_ = true;
        guarded(c->typeName(), [&] { c->start(); });
    }
    for (auto& h : snapshot) {
        Component* c = h.get();
        if (c == nullptr || !c->started_ || !c->isActiveAndEnabled()) continue;
        guarded(c->typeName(), [&] { c->update(dt); });
    }
}

void World::lateUpdate(float dt) {
    for (auto& h : liveComponents()) {
        Component* c = h.get();
        if (c == nullptr || !c->started_ || !c->isActiveAndEnabled()) continue;
        guarded(c->typeName(), [&] { c->lateUpdate(dt); });
    }
}

// Unlike the update passes, this also reaches components that have not started yet.
void World::pause(bool paused) {
    for (auto& h : liveComponents())
        if (Component* c = h.get(); c && c->isActiveAndEnabled())
            guarded(c->typeName(), [&] { c->onPause(paused); });
}

void World::collectGarbage() {
    // Destructors may destroy more; loop until nothing is left.
    while (!deadNodes_.empty() || !deadComponents_.empty()) {
        // Moving the lists out leaves the members empty, so a destructor can add to them while the
        // local lists are being cleared.
        auto nodes = std::move(deadNodes_);
        auto comps = std::move(deadComponents_);
        nodes.clear();
        comps.clear();
    }
}

}  // namespace engine
