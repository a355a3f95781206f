/*
 * Switches toggles on and off and keeps their check marks and groups in step with the value.
 * Clicks and the public setters go through Toggle::set(), which asks the group whether the change
 * is allowed and lets it switch the others off. Toggle and group refer to each other by handle,
 * since listeners may destroy either side's toggles during a change.
 */
#include "engine/toggle.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/node.h"

namespace engine {

// The search result is kept in the handle; a failed search is tried again at the next call. After
// setGraphic() with a graphic there is no search, even if that graphic is gone.
Graphic* Toggle::graphic() const {
    if (explicitGraphic_ || graphic_) return graphic_.get();
    if (Node* mark = findDescendant(node(), "Checkmark")) graphic_ = mark->get<Graphic>();
    return graphic_.get();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    explicitGraphic_ = graphic != nullptr;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic()) g->setFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

// With A on in a group, switching B on sets B's value first, then A goes off and raises its event,
// and B's event comes last. A listener of A therefore already sees B on.
void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // A group that is not alive, is disabled or is clearing imposes nothing, so its toggles change
    // freely.
    bool ruled = g != nullptr && g->rulesApply() && !g->clearing_;
    if (!on && ruled && !g->allowSwitchOff()) {
        Toggle* other = nullptr;
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn_) other = t;
        if (other == nullptr) return;  // the last one on stays on
    }
    // Listeners called by switchedOn() may destroy this toggle; the handle tells whether its own
    // event can still be raised.
    Handle<Toggle> self(this);
    isOn_ = on;
    showGraphic();
    if (on && ruled) g->switchedOn(*this, notify);
    if (notify && self) onValueChanged(on);
}

// A toggle that joins while on wins: the group's other toggles go off, with events.
void Toggle::setGroup(ToggleGroup* group) {
    if (group == group_.get()) return;
    if (ToggleGroup* old = group_.get()) old->leave(*this);
    group_ = group;
    if (group == nullptr) return;
    group->join(*this);
    if (isOn_ && group->rulesApply()) group->switchedOn(*this, true);
}

void Toggle::onPointerClick(PointerEvent&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic();
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) g->leave(*this);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.get()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

// No check for duplicates is needed, as setGroup() returns early when the group stays the same.
void ToggleGroup::join(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &toggle; });
}

// Writes the value directly instead of calling set(), so the rule about the last toggle is not
// consulted. Toggles already off raise no event.
void ToggleGroup::switchedOn(Toggle& chosen, bool notify) {
    // A listener may switch toggles or destroy them: walk handles, check each again.
    auto snapshot = toggles_;
    for (auto& h : snapshot) {
        Toggle* t = h.get();
        if (t == nullptr || t == &chosen || !t->isOn_) continue;
        t->isOn_ = false;
        t->showGraphic();
        if (notify) t->onValueChanged(false);
    }
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    // While this is set, set() skips the group's rules; otherwise the last toggle on would refuse
    // to go off.
    clearing_ = true;
    auto snapshot = toggles_;
    for (auto& h : snapshot)
        if (Toggle* t = h.get()) t->set(false, notify);
    clearing_ = false;
}

// Of several toggles on, the one that joined first stays. If none is on, the first to join is
// switched on through set(), so its event is raised.
void ToggleGroup::start() {
    if (allowSwitchOff_) return;
    auto all = toggles();
    Toggle* first = nullptr;
    for (Toggle* t : all)
        if (t->isOn()) {
            first = t;
            break;
        }
    if (first != nullptr) {
        switchedOn(*first, true);  // more than one may have been on before the group started
    } else if (!all.empty()) {
        all.front()->setIsOn(true);
    }
}

}  // namespace engine
