/*
 * Drives the popup queue. Add stores an element and TryShowNext brings the front one up once
 * nothing is shown and loading is off. Show makes the instance, runs its Inits, wires the close
 * requests and starts the fade in; Hide fades it out, and finish runs the close callback, destroys
 * the instance and asks for the next popup. They share one PopupsState, which finish and
 * TryShowNext fetch again after running callbacks or Inits, since it may be gone by then.
 */
#include "ui/popups.h"

#include <algorithm>
#include <string>

#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "ui/popups_state.h"
#include "ui/rect_panel.h"

namespace ui {

namespace U = core::QX::Utils;
using popups_detail::ElementRef;
using popups_detail::PopupElement;
using popups_detail::PopupsState;

using popups_detail::TryShowNext;

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr const char* kPopupsLayer = "Canvas/Popups Layer";

engine::Node* CreateRect(PopupsState& s, std::string_view parentPath) {
    engine::App* app = engine::App::current();
    engine::Node* layer = app->world().find(parentPath);
    if (layer == nullptr) {
        engine::logError("Popups.CreateRect, no layer: path = {}", parentPath);
        return nullptr;
    }
    engine::Node* rect = layer->addChild("Popup Rect");
    rect->add<RectPanel>();
    // Kept in the state so that later popups reuse the container until TryShowNext removes it.
    s.rect = rect;
    return rect;
}

// Runs the element's close callback once and removes it; the instance goes too.
void finish(const ElementRef& element) {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    auto it = std::find(s->popups.begin(), s->popups.end(), element);
    if (it == s->popups.end()) return;
    // The callback is moved out before it runs, so it cannot run twice. The element is still in
    // the list meanwhile, so a popup added from the callback without skipQueue waits in the queue.
    if (Popups::CloseCallback onClose = std::exchange(element->onClose, {})) onClose();
    U::DestroyObject(element->obj.get());
    s = popups_detail::state();
    if (s == nullptr) return;
    // Erased by value and not through `it`, which a callback that changes the list would have
    // invalidated.
    std::erase(s->popups, element);
    TryShowNext();
}

// The group a popup fades by, as a whole: the parts keep their own transparency (a dimming drawn
// at 0.7 stays at 0.7 once the popup is in).
engine::CanvasGroup& fadeGroup(engine::Node& popup) {
    if (auto* group = popup.get<engine::CanvasGroup>()) return *group;
    return *popup.add<engine::CanvasGroup>();
}

// A close request from the popup of `weak`: closes that popup once.
void Hide(const std::weak_ptr<PopupElement>& weak) {
    ElementRef element = weak.lock();
    PopupsState* s = popups_detail::state();
    // The closing flag drops a second request, such as another click during the fade out.
    if (!element || s == nullptr || element->closing) return;
    if (std::find(s->popups.begin(), s->popups.end(), element) == s->popups.end()) return;
    element->closing = true;
    // The fade in is stopped first, or both fades would drive the same alpha when a popup closes
    // within its first half second.
    element->fadeIn.kill();
    engine::Node* obj = element->obj.get();
    // With the instance already gone there is nothing to fade, so the element finishes at once.
    if (obj == nullptr) {
        finish(element);
        return;
    }
    engine::Tweens::of(*obj).fade(fadeGroup(*obj), 0, kFadeOutSeconds).onComplete([weak] {
        if (ElementRef e = weak.lock()) finish(e);
    });
}

void Show(const ElementRef& element) {
    PopupsState* s = popups_detail::state();
    engine::Node* rect = s->rect.get();
    if (rect == nullptr) rect = CreateRect(*s, kPopupsLayer);
    // Leaving before the element joins the list is what tells TryShowNext that nothing was made.
    if (rect == nullptr) return;
    engine::Node* obj = element->templ.valid() ? U::AddFromTemplate(rect, element->templ) : nullptr;
    if (obj == nullptr) {
        engine::logError("Popups.Show, the popup cannot be made: template = {}",
                         element->templ.file());
        return;
    }
    engine::App* app = engine::App::current();
    obj->setName(obj->name() + " " + std::to_string(app->clock().wallSeconds()));
    U::ScaleAndStretch(obj);

    // The map lives as long as the popup, so that a popup may keep what Init handed it.
    if (!element->parameters) element->parameters = std::make_shared<PopupParams>();
    PopupParamsRef parameters = element->parameters;
    element->obj = obj;
    // Listed before Init runs, so a popup that queues another from its Init does not bring it up
    // over itself.
    s->popups.push_back(element);
    std::weak_ptr<PopupElement> weak = element;

    // The behaviours are gathered first because an Init may add components and so change the list
    // being walked.
    std::vector<IPopupInit*> inits;
    for (const auto& c : obj->components())
        if (auto* init = dynamic_cast<IPopupInit*>(c.get()); init != nullptr && c->alive())
            inits.push_back(init);
    if (inits.empty())
        engine::logError("Popups.Show, the popup's root answers no Init: template = {}",
                         element->templ.file());
    engine::Handle<engine::Node> live = obj;
    for (IPopupInit* init : inits) {
        // An Init may destroy its own popup, which leaves the remaining pointers dangling. The
        // element then stays listed until dropDead removes it and runs its close callback.
        if (!live) return;
        init->Init(*parameters);
    }
    if (!live) return;

    if (auto* popup = obj->get<IPopup>()) popup->OnClose.add(*obj, [weak] { Hide(weak); });
    std::vector<engine::Button*> buttons;
    obj->collect(buttons);
    for (engine::Button* button : buttons) {
        // This runs after Init so that buttons hidden there are left out; a button inactive now
        // gets no close listener, even if it appears later.
        if (button->node().name() != "Close Button" || !button->node().activeInHierarchy())
            continue;
        button->onClick.add(button->node(), [weak] { Hide(weak); });
    }
    engine::CanvasGroup& group = fadeGroup(*obj);
    // Alpha starts at 0 so the popup is not drawn at full strength before the fade begins.
    group.setAlpha(0);
    element->fadeIn = engine::Tweens::of(*obj).fade(group, 1, kFadeInSeconds);
}

}  // namespace

namespace popups_detail {

namespace {

// Shown popups whose instance someone else destroyed leave the list, with their close callbacks.
void dropDead() {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    // The dead elements are copied out and erased before any callback runs, since a callback may
    // add popups and change the list.
    std::vector<ElementRef> gone;
    for (const ElementRef& e : s->popups)
        if (!e->obj) gone.push_back(e);
    if (gone.empty()) return;
    std::erase_if(s->popups, [](const ElementRef& e) { return !e->obj; });
    for (const ElementRef& e : gone)
        if (Popups::CloseCallback onClose = std::exchange(e->onClose, {})) onClose();
}

}  // namespace

void TryShowNext() {
    dropDead();
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    // The click-catching container goes only when nothing is queued or shown; between two queued
    // popups it stays.
    if (s->queue.empty()) {
        if (s->popups.empty()) {
            U::DestroyObject(s->rect.get());
            s->rect.reset();
        }
        return;
    }
    // Any listed popup holds the queue back, including one that came up through skipQueue.
    if (!s->popups.empty() || s->loading) return;
    ElementRef next = s->queue.front();
    // Taken off the queue before Show, so a nested call from an Init cannot show the same element
    // again.
    s->queue.erase(s->queue.begin());
    Show(next);
    s = popups_detail::state();
    // A popup that could not be made gives its turn to the next one.
    if (s != nullptr && s->popups.empty()) TryShowNext();
}

}  // namespace popups_detail

void Popups::Add(const engine::Template& templ, PopupParamsRef parameters, CloseCallback onClose) {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    auto element = std::make_shared<PopupElement>();
    element->templ = templ;
    element->onClose = std::move(onClose);
    element->parameters = std::move(parameters);
    // The value must be stored as a bool; an int 1 does not match and the popup is queued. This
    // path checks neither the queue nor the loading overlay.
    if (element->parameters && param<bool>(*element->parameters, "skipQueue").value_or(false)) {
        Show(element);
        if (!element->obj) TryShowNext();  // made nothing: the container may go
        return;
    }
    s->queue.push_back(std::move(element));
    // With nothing in the way the popup is made right here, so its Init has run before Add
    // returns.
    TryShowNext();
}

}  // namespace ui
