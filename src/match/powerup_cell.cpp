/*
 * Binds a powerup's toggle, counter and icon, found by object name in the running app's world, and
 * shows or hides them together.
 */
#include "match/powerup_cell.h"

#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/toggle.h"
#include "engine/world.h"

namespace match {

PowerupCell::PowerupCell(std::string name) : name(std::move(name)) {
    engine::App* app = engine::App::current();
    // The parameter has been moved from and hides the member, so this-> is needed to read the
    // name.
    engine::Node* object = app == nullptr ? nullptr : app->world().find(this->name);
    if (object == nullptr) return;
    _toggle = object->get<engine::Toggle>();
    _bkg = object->find("Counter Background 2d");
    _counter = object->find("Counter");
    _icon = object->find("Icon");
}

void PowerupCell::setEnabled(bool enabled) {
    _enabled = enabled;
    if (engine::Toggle* toggle = _toggle.get()) {
        toggle->setInteractable(enabled);
        // A toggle that is on keeps its mark.
        if (!enabled && !toggle->isOn())
            if (engine::Graphic* mark = toggle->graphic()) mark->setFadeAlpha(0);
    }
    for (engine::Node* part : {_bkg.get(), _counter.get(), _icon.get()})
        core::QX::Utils::setActive(part, enabled);
}

}  // namespace match
