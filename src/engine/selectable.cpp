/*
 * Keeps a control's look in step with the pointer and with whether it may be used. Pointer
 * callbacks only record flags; refreshState() asks evaluate() for the state and calls apply() when
 * it differs from shown_. update() repeats that check and then advances any colour fade that
 * apply() started. Clearing applied_ makes the next refresh apply even an unchanged state, without
 * a fade.
 */
#include "engine/selectable.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"

namespace engine {

// A child is tested before its own descendants, and those before its next sibling. A child that is
// not alive is skipped with everything below it, and `root` itself is not tested.
Node* findDescendant(const Node& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        Node* c = root.child(i);
        if (!c->alive()) continue;
        if (c->name() == name) return c;
        if (Node* deeper = findDescendant(*c, name)) return deeper;
    }
    return nullptr;
}

void Selectable::setInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (isActiveAndEnabled()) refreshState();
}

bool Selectable::isInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // The walk starts at the control's own node and goes on to the root, so one blocking group at
    // any level is enough; an enabled group nearer the control can't override it.
    for (const Node* n = &node(); n != nullptr; n = n->parent())
        for (auto& c : n->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (g != nullptr && c->alive() && g->enabled() && !g->interactable()) return false;
        }
    return true;
}

void Selectable::setTransition(Transition t) {
    if (t == transition_) return;
    transition_ = t;
    applied_ = false;
    if (isActiveAndEnabled()) refreshState(true);
}

void Selectable::setColors(const Colors& colors) {
    if (colors == colors_) return;
    colors_ = colors;
    applied_ = false;
    if (isActiveAndEnabled()) refreshState(true);
}

void Selectable::setSprites(const Sprites& sprites) {
    if (sprites == sprites_) return;
    sprites_ = sprites;
    applied_ = false;
    if (isActiveAndEnabled()) refreshState(true);
}

Graphic* Selectable::targetGraphic() const {
    // An explicit target that is gone gives null here; it does not fall back to the Graphic on
    // this object.
    if (explicitTarget_) return target_.get();
    return node().get<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    if (explicitTarget_ == (graphic != nullptr) && graphic == target_.get()) return;
    // The old target gets the default tint back, since nothing here would touch it again after the
    // switch.
    if (Graphic* old = targetGraphic(); old != nullptr && old != graphic) old->setTint({});
    target_ = graphic;
    explicitTarget_ = graphic != nullptr;
    applied_ = false;
    // Stops a running fade, whose start colour came from the old target.
    fadeLength_ = 0;
    if (isActiveAndEnabled()) refreshState(true);
}

void Selectable::onPointerDown(PointerEvent&) {
    // Recorded even while the control is disabled, because evaluate() ranks Disabled first; if it
    // becomes interactable during the press, the next refresh shows Pressed.
    pressed_ = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEvent&) {
    pressed_ = false;
    refreshState();
}

void Selectable::onPointerEnter(PointerEvent&) {
    hovered_ = true;
    refreshState();
}

void Selectable::onPointerExit(PointerEvent&) {
    hovered_ = false;
    refreshState();
}

void Selectable::onEnable() {
    refreshState(true);
}

void Selectable::onDisable() {
    hovered_ = false;
    pressed_ = false;
    // Calls apply() directly because evaluate() answers Disabled for an inactive component, while
    // the target should be left looking normal.
    apply(State::Normal, true);
    shown_ = State::Normal;
    applied_ = false;
}

void Selectable::update(float dt) {
    refreshState();
    if (fadeLength_ <= 0) return;
    Graphic* g = targetGraphic();
    if (g == nullptr) {
        fadeLength_ = 0;
        return;
    }
    fadeTime_ += dt;
    // With a 0.1 second fade and frames of 0.016, t is 0.16 after the first frame and reaches 1 on
    // the seventh, which sets the exact end colour.
    float t = std::min(1.0f, fadeTime_ / fadeLength_);
    if (t >= 1) {
        fadeLength_ = 0;
        g->setTint(fadeTo_);
    } else {
        g->setTint(lerp(fadeFrom_, fadeTo_, t));
    }
}

Selectable::State Selectable::evaluate() const {
    if (!isInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::refreshState(bool instant) {
    State s = evaluate();
    if (applied_ && s == shown_) return;
    instant = instant || !applied_;
    shown_ = s;
    applied_ = true;
    apply(s, instant);
}

Color Selectable::tintFor(State s) const {
    switch (s) {
        case State::Highlighted: return colors_.highlighted;
        case State::Pressed: return colors_.pressed;
        case State::Disabled: return colors_.disabled;
        case State::Normal: break;
    }
    return colors_.normal;
}

std::string Selectable::spriteFor(State s, Image& image) {
    // Taken before the first swap, while the Image still has its own sprite; later calls would
    // otherwise capture a swapped one.
    if (capturedNormal_.empty()) capturedNormal_ = image.sprite();
    const std::string& normal = sprites_.normal.empty() ? capturedNormal_ : sprites_.normal;
    const std::string* name = &normal;
    if (s == State::Highlighted) name = &sprites_.highlighted;
    if (s == State::Pressed) name = &sprites_.pressed;
    if (s == State::Disabled) name = &sprites_.disabled;
    return name->empty() ? normal : *name;
}

void Selectable::apply(State s, bool instant) {
    Graphic* g = targetGraphic();
    if (g == nullptr) return;
    if (transition_ == Transition::ColorTint) {
        Color to = tintFor(s);
        if (instant || colors_.fadeDuration <= 0) {
            fadeLength_ = 0;
            g->setTint(to);
        } else {
            // Starts from the tint showing now, so an interrupted fade does not jump: released at
            // 0.89 on the way from 1 to 0.78, it heads back from 0.89.
            fadeFrom_ = g->tint();
            fadeTo_ = to;
            fadeTime_ = 0;
            fadeLength_ = colors_.fadeDuration;
        }
    } else if (transition_ == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(g)) image->setSprite(spriteFor(s, *image));
    }
}

}  // namespace engine
