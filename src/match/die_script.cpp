/*
 * Puts a click sound in front of the object's other pointer handlers. Each event method goes
 * through passOn, which first gathers the handlers and then calls them with the same event.
 */
#include "match/die_script.h"

#include <vector>

#include "engine/content.h"
#include "engine/node.h"
#include "ui/sound_manager.h"

namespace match {

void DieScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<DieScript>();
}

template <class F>
void DieScript::passOn(F f) {
    // Handles: a handler may destroy the die or its parts.
    std::vector<engine::Handle<engine::Component>> others;
    // Leaving out this script keeps the relay from calling itself without end.
    for (const auto& c : node().components())
        if (c.get() != this && dynamic_cast<engine::PointerHandler*>(c.get()) != nullptr)
            others.emplace_back(c.get());
    for (auto& h : others) {
        engine::Component* c = h.get();
        // Checked just before each call, so a handler that an earlier one destroyed or disabled
        // during this event is skipped.
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        f(*dynamic_cast<engine::PointerHandler*>(c));
    }
}

void DieScript::onPointerClick(engine::PointerEvent& e) {
    // Only the click makes a sound; the other four events are relayed silently.
    ui::Snd::click();
    passOn([&](engine::PointerHandler& h) { h.onPointerClick(e); });
}

void DieScript::onPointerDown(engine::PointerEvent& e) {
    passOn([&](engine::PointerHandler& h) { h.onPointerDown(e); });
}

void DieScript::onPointerUp(engine::PointerEvent& e) {
    passOn([&](engine::PointerHandler& h) { h.onPointerUp(e); });
}

void DieScript::onPointerEnter(engine::PointerEvent& e) {
    passOn([&](engine::PointerHandler& h) { h.onPointerEnter(e); });
}

void DieScript::onPointerExit(engine::PointerEvent& e) {
    passOn([&](engine::PointerHandler& h) { h.onPointerExit(e); });
}

}  // namespace match
