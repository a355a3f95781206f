#pragma once
// Pointer events of one object offered as events that anyone may listen to.

#include <array>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/object.h"

namespace engine {

enum class PointerEventKind {
    Down,
    Up,
    Click,
    Enter,
    Exit,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

// Raises one event for each kind of pointer event its object receives. Listeners are owned as
// with any Event. While no one listens for drags (or for the wheel) the trigger passes them on to
// the nearest handler above it, so that a trigger inside a scroll view does not stop it from
// scrolling.
class EventTrigger : public Component,
                     public PointerHandler,
                     public DragHandler,
                     public ScrollHandler {
public:
    Event<PointerEvent&>& on(PointerEventKind kind) { return events_[static_cast<int>(kind)]; }

    void onPointerDown(PointerEvent& e) override { raise(PointerEventKind::Down, e); }
    void onPointerUp(PointerEvent& e) override { raise(PointerEventKind::Up, e); }
    void onPointerClick(PointerEvent& e) override { raise(PointerEventKind::Click, e); }
    void onPointerEnter(PointerEvent& e) override { raise(PointerEventKind::Enter, e); }
    void onPointerExit(PointerEvent& e) override { raise(PointerEventKind::Exit, e); }
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onScroll(PointerEvent& e) override;
    const char* typeName() const override { return "EventTrigger"; }

private:
    void raise(PointerEventKind kind, PointerEvent& e) { on(kind)(e); }
    bool listensForDrags();
    // The nearest active handler of type H above this object, or nullptr.
    template <class H>
    Component* handlerAbove() const;

    std::array<Event<PointerEvent&>, 9> events_;
    Handle<Component> passedDrag_;
    bool passing_ = false;
};

}  // namespace engine
