#pragma once
// The push button.

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

// Raises onClick when the player clicks it (presses and releases over it without dragging)
// while it is interactable. A listener may destroy the button, its object or anything else;
// the button touches nothing of itself after raising the event.
class Button : public Selectable {
public:
    Event<> onClick;

    // Clicks the button as the player would (when interactable); for code and the test driver.
    void press();

    void onPointerClick(PointerEvent& e) override;
    const char* typeName() const override { return "Button"; }
};

}  // namespace engine
