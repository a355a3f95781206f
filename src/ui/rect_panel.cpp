/*
 * Turns its object into an invisible, parent-filling click catcher and calls Popups::prune on each
 * update.
 */
#include "ui/rect_panel.h"

#include "engine/image.h"
#include "engine/node.h"
#include "ui/popups.h"

namespace ui {

void RectPanel::awake() {
    engine::Node& n = node();
    auto& r = n.rect();
    r.setAnchors({0, 0}, {1, 1});
    r.setOffsetMin({0, 0});
    r.setOffsetMax({0, 0});
    r.setSizeDelta({0, 0});
    r.setAnchoredPosition({0, 0});
    r.setScale({1, 1});
    engine::Image* image = n.get<engine::Image>();
    if (image == nullptr) image = n.add<engine::Image>();
    image->setColor({0, 0, 0, 0});
    image->setRaycastTarget(true);
}

void RectPanel::update(float /*dt*/) {
    Popups::prune();
}

void RectPanel::onPointerEnter(engine::PointerEvent& /*e*/) {}

void RectPanel::onPointerClick(engine::PointerEvent& /*e*/) {
    if (onClick) {
        // A copy is called, so the running function stays alive even if it replaces onClick or
        // destroys this panel.
        RectClickCallback fn = onClick;
        fn();
    }
}

}  // namespace ui
