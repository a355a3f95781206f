/*
 * Either raises an object's drag and scroll events for its own listeners or hands them to a
 * handler further up the tree. onBeginDrag() makes that choice for the whole drag and stores it in
 * passing_ and passedDrag_, which onDrag() and onEndDrag() follow.
 */
#include "engine/event_trigger.h"

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

template <class H>
Component* EventTrigger::handlerAbove() const {
    // Starts at the parent, so the trigger, itself a drag and scroll handler, does not find
    // itself.
    for (Node* n = node().parent(); n != nullptr; n = n->parent())
        for (auto& c : n->components())
            if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr)
                return c.get();
    return nullptr;
}

bool EventTrigger::listensForDrags() {
    return !on(PointerEventKind::BeginDrag).empty() || !on(PointerEventKind::Drag).empty() ||
           !on(PointerEventKind::EndDrag).empty();
}

void EventTrigger::onBeginDrag(PointerEvent& e) {
    // Decided once: a listener added in mid-drag does not take over a drag whose start went to
    // another handler.
    passing_ = !listensForDrags();
    passedDrag_.reset();
    if (!passing_) {
        raise(PointerEventKind::BeginDrag, e);
        return;
    }
    passedDrag_ = handlerAbove<DragHandler>();
    if (auto* h = dynamic_cast<DragHandler*>(passedDrag_.get()))
        guarded(passedDrag_->typeName(), [&] { h->onBeginDrag(e); });
}

void EventTrigger::onDrag(PointerEvent& e) {
    if (!passing_) {
        raise(PointerEventKind::Drag, e);
        return;
    }
    if (auto* h = dynamic_cast<DragHandler*>(passedDrag_.get()))
        guarded(passedDrag_->typeName(), [&] { h->onDrag(e); });
}

void EventTrigger::onEndDrag(PointerEvent& e) {
    if (!passing_) {
        raise(PointerEventKind::EndDrag, e);
        return;
    }
    passing_ = false;
    // Copied and reset first, so the handler runs with the finished drag already forgotten.
    Handle<Component> target = passedDrag_;
    passedDrag_.reset();
    if (auto* h = dynamic_cast<DragHandler*>(target.get()))
        guarded(target->typeName(), [&] { h->onEndDrag(e); });
}

void EventTrigger::onScroll(PointerEvent& e) {
    if (!on(PointerEventKind::Scroll).empty()) {
        raise(PointerEventKind::Scroll, e);
        return;
    }
    if (Component* c = handlerAbove<ScrollHandler>())
        guarded(c->typeName(), [&] { dynamic_cast<ScrollHandler*>(c)->onScroll(e); });
}

}  // namespace engine
