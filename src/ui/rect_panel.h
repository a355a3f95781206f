#pragma once
// The behaviour of the popups' container "Popup Rect": it stretches its object over the parent
// and gives it a fully transparent image, which still catches the pointer, so nothing under the
// popups layer can be clicked while the container exists. A click runs onClick when set.
// While it lives it also lets the popup manager notice popups destroyed by someone else.

#include <functional>

#include "engine/component.h"
#include "engine/input.h"

namespace ui {

class RectPanel : public engine::Component, public engine::PointerHandler {
public:
    using RectClickCallback = std::function<void()>;
    RectClickCallback onClick;

    // Adds the image this behaviour needs and stretches the object.
    void awake() override;
    void update(float dt) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerClick(engine::PointerEvent& e) override;
    const char* typeName() const override { return "RectPanel"; }
};

}  // namespace ui
