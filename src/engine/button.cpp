/*
 * Routes player clicks and code presses through one interactable check.
 */
#include "engine/button.h"

namespace engine {

void Button::press() {
    if (!isInteractable()) return;
    onClick();
}

void Button::onPointerClick(PointerEvent&) {
    press();
}

}  // namespace engine
