/*
 * Hooks the click sound onto whichever input component the object has, once, in start. useDown is
 * read at that moment, so changing it later does not move the hook.
 */
#include "ui/button_click.h"

#include "engine/button.h"
#include "engine/content.h"
#include "engine/event_trigger.h"
#include "engine/node.h"
#include "ui/sound_manager.h"

namespace ui {

void ButtonClick::fromContent(engine::Node& node, engine::Attributes& a) {
    node.add<ButtonClick>(a.flag("useDown", true));
}

void ButtonClick::start() {
    // The trigger is tried first and excludes the button, so an object with both sounds once per
    // press.
    if (auto* trigger = node().get<engine::EventTrigger>()) {
        auto kind = useDown ? engine::PointerEventKind::Down : engine::PointerEventKind::Click;
        trigger->on(kind).add(*this, [](engine::PointerEvent&) { Snd::click(); });
    } else if (auto* button = node().get<engine::Button>()) {
        button->onClick.add(*this, [] { Snd::click(); });
    }
}

}  // namespace ui
