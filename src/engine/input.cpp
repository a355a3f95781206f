/*
 * Turns surface events into calls on the handler interfaces of components. A raycast finds the
 * graphic under the pointer, nearest() climbs its parents for a handler, and a press keeps that
 * choice in press_ and drag_ until the release or the start of a drag. Pointer handlers receive
 * current_ by reference, one record shared by the whole gesture.
 */
#include "engine/input.h"

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

// Skips dead and inactive components, so a disabled one lets the press climb on to its parents. H
// need not derive from Component; the dynamic_cast crosses over.
template <class H>
Component* nearest(Node* from) {
    for (Node* n = from; n != nullptr; n = n->parent())
        for (auto& c : n->components())
            if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr)
                return c.get();
    return nullptr;
}

template <class H, class F>
void call(Component* c, F f) {
    // Tested at each call, since a handler called just before may have ended this component.
    if (c == nullptr || !c->alive()) return;
    if (auto* h = dynamic_cast<H*>(c)) guarded(c->typeName(), [&] { f(*h); });
}

bool isWithin(const Node* n, const Node* ancestor) {
    for (; n != nullptr; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

Vec2 Input::toCanvas(Vec2 pixels, const Renderer& renderer) const {
    return renderer.canvasToPixels().inverse().apply(pixels);
}

Node* Input::pressTargetAt(Vec2 p, const Renderer& renderer) const {
    Graphic* g = renderer.raycast(p);
    if (g == nullptr) return nullptr;
    Component* c = nearest<PointerHandler>(&g->node());
    // A press handler higher up still wins over a nearer drag handler.
    if (c == nullptr) c = nearest<DragHandler>(&g->node());
    return c ? &c->node() : nullptr;
}

void Input::handle(const InputEvent& e, const Renderer& renderer) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            pointerDownAt(toCanvas(e.position, renderer), renderer);
            break;
        case InputEvent::Type::PointerMove:
            pointerMoveTo(toCanvas(e.position, renderer), renderer);
            break;
        case InputEvent::Type::PointerUp:
            pointerUpAt(toCanvas(e.position, renderer), renderer);
            break;
        case InputEvent::Type::Wheel: {
            Graphic* g = renderer.raycast(position_);
            Component* target = g ? nearest<ScrollHandler>(&g->node()) : nullptr;
            // A copy, so that the wheel steps do not linger in later pointer events.
            PointerEvent pe = current_;
            pe.position = position_;
            pe.scrollDelta = e.delta;
            call<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(pe); });
            break;
        }
        case InputEvent::Type::Back: back_ = true; break;
        case InputEvent::Type::Text:
            call<TextReceiver>(focus_.get(), [&](TextReceiver& r) { r.onText(e.text); });
            break;
        case InputEvent::Type::Key:
            call<TextReceiver>(focus_.get(), [&](TextReceiver& r) { r.onKey(e.key); });
            break;
        default: break;
    }
}

void Input::pointerDownAt(Vec2 p, const Renderer& renderer) {
    down_ = true;
    position_ = p;
    current_ = PointerEvent{p, {}, p, {}, false};
    Graphic* g = renderer.raycast(p);
    Node* hit = g ? &g->node() : nullptr;
    // A press anywhere but the focused field takes the focus away.
    if (Component* f = focus_.get(); f && (!hit || !isWithin(hit, &f->node()))) focus(nullptr);
    // Both are looked up before either is told. For a button in a scrolling list, the button gets
    // onPointerDown and the list onPotentialDrag; one component playing both parts gets only the
    // first.
    press_ = hit ? nearest<PointerHandler>(hit) : nullptr;
    drag_ = hit ? nearest<DragHandler>(hit) : nullptr;
    call<PointerHandler>(press_.get(), [&](PointerHandler& h) { h.onPointerDown(current_); });
    if (drag_.get() != press_.get())
        call<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onPotentialDrag(current_); });
}

void Input::pointerMoveTo(Vec2 p, const Renderer& renderer) {
    // Must come before position_ is overwritten.
    current_.delta = p - position_;
    current_.position = p;
    position_ = p;
    if (!down_) {
        hoverAt(p, renderer);
        return;
    }
    // Measured from the press, not the last event, so small moves add up: with a threshold of 12,
    // three moves of 5 the same way start the drag on the third.
    if (!current_.dragging && (p - current_.pressPosition).length() >= dragThreshold_ && drag_) {
        current_.dragging = true;
        if (press_ && press_.get() != drag_.get()) {
            // The press becomes a drag of something else: the pressed object lets go, unclicked.
            call<PointerHandler>(press_.get(), [&](PointerHandler& h) { h.onPointerUp(current_); });
            press_.reset();
        }
        call<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onBeginDrag(current_); });
    }
    if (current_.dragging)
        call<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onDrag(current_); });
}

void Input::pointerUpAt(Vec2 p, const Renderer& renderer) {
    current_.delta = p - position_;
    current_.position = p;
    position_ = p;
    down_ = false;
    // press_ is emptied before handlers run; the local handle is asked again below, as onPointerUp
    // may have destroyed the component.
    Handle<Component> press = press_;
    press_.reset();
    call<PointerHandler>(press.get(), [&](PointerHandler& h) { h.onPointerUp(current_); });
    if (Component* c = press.get(); c && !current_.dragging) {
        Graphic* g = renderer.raycast(p);
        if (g != nullptr && isWithin(&g->node(), &c->node()))
            call<PointerHandler>(c, [&](PointerHandler& h) { h.onPointerClick(current_); });
    }
    // dragging stays true through onEndDrag, and is what held back the click above.
    if (current_.dragging)
        call<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onEndDrag(current_); });
    drag_.reset();
    current_.dragging = false;
}

void Input::hoverAt(Vec2 p, const Renderer& renderer) {
    Graphic* g = renderer.raycast(p);
    Component* target = g ? nearest<PointerHandler>(&g->node()) : nullptr;
    if (target == hover_.get()) return;
    call<PointerHandler>(hover_.get(), [&](PointerHandler& h) { h.onPointerExit(current_); });
    hover_ = target;
    call<PointerHandler>(target, [&](PointerHandler& h) { h.onPointerEnter(current_); });
}

bool Input::takeBack() {
    // backPressed() stays true after this; only a second taker is refused.
    if (!back_ || backTaken_) return false;
    backTaken_ = true;
    return true;
}

void Input::endFrame() {
    back_ = false;
    backTaken_ = false;
}

void Input::focus(Component* receiver) {
    if (receiver == focus_.get()) return;
    Component* old = focus_.get();
    focus_ = receiver;
    // focus_ already names the new receiver here, so a handler that asks for the focus sees the
    // change.
    call<TextReceiver>(old, [&](TextReceiver& r) { r.onFocusLost(); });
    // Moving from one field to another leaves the keyboard as it is; only going from no receiver
    // to one, or back to none, calls the hook.
    if (keyboardHook_ && (old != nullptr) != (receiver != nullptr))
        keyboardHook_(receiver != nullptr);
    world_.markDirty();
}

}  // namespace engine
