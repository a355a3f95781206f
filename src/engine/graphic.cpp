/*
 * Stores the drawing state of elements and groups, marking the world dirty only when a value
 * differs, and answers whether a point hits an element or input may reach it.
 */
#include "engine/graphic.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

void Graphic::changed() {
    if (node().world()) node().world()->markDirty();
}

void Graphic::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    changed();
}

void Graphic::setTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    changed();
}

void Graphic::setFadeAlpha(float a) {
    if (a == fadeAlpha_) return;
    fadeAlpha_ = a;
    changed();
}

bool Graphic::hit(Vec2 local) const {
    return node().rect().localRect().contains(local);
}

bool TouchArea::hit(Vec2 local) const {
    Rect r = node().rect().localRect();
    Vec2 c = r.center();
    // Each axis grows on its own: a 20 by 60 rectangle with a minimum of 44 by 44 is hit over 44
    // by 60.
    float w = std::max(r.w, minSize_.x), h = std::max(r.h, minSize_.y);
    return Rect{c.x - w / 2, c.y - h / 2, w, h}.contains(local);
}

void CanvasGroup::setAlpha(float a) {
    if (a == alpha_) return;
    alpha_ = a;
    if (node().world()) node().world()->markDirty();
}

void CanvasGroup::setInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (node().world()) node().world()->markDirty();
}

// The walk starts at the node itself, so its own group counts too. One enabled group that blocks
// is enough, whatever the groups nearer the node say.
bool groupsAllowInput(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        for (auto& c : n->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (g != nullptr && g->enabled() && (!g->blocksRaycasts() || !g->interactable()))
                return false;
        }
    }
    return true;
}

}  // namespace engine
