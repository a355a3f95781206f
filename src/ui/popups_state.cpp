/*
 * Keeps the manager's state on the current App and puts objects made from templates on a layer of
 * its world. The small queries read that state and answer zero, null or false when there is no
 * run. prune only notices that a shown popup's node has gone; clearing the list and showing the
 * next one is left to TryShowNext.
 */
#include "ui/popups_state.h"

#include <algorithm>

#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/world.h"
#include "ui/popups.h"

namespace ui {

namespace U = core::QX::Utils;
using popups_detail::ElementRef;
using popups_detail::PopupsState;

namespace popups_detail {

PopupsState* state() {
    engine::App* app = engine::App::current();
    return app ? &app->classState<PopupsState>() : nullptr;
}

engine::Node* createOnLayer(std::string_view caller, std::string_view layerPath,
                            const engine::Template& templ) {
    engine::App* app = engine::App::current();
    if (app == nullptr) return nullptr;
    engine::Node* layer = app->world().find(layerPath);
    if (layer == nullptr) {
        engine::logError("Popups.{}, no layer: path = {}", caller, layerPath);
        return nullptr;
    }
    // An invalid template and one that fails to produce an object end in the same error below.
    engine::Node* obj = templ.valid() ? U::AddFromTemplate(layer, templ) : nullptr;
    if (obj == nullptr) {
        engine::logError("Popups.{}, the template cannot be made: template = {}", caller,
                         templ.file());
        return nullptr;
    }
    U::ScaleAndStretch(obj);
    return obj;
}

}  // namespace popups_detail

void Popups::AjustPosition(engine::Node* popup) {
    if (popup != nullptr) popup->rect().setAnchoredPosition({0, 0});
}

std::size_t Popups::shownCount() {
    PopupsState* s = popups_detail::state();
    return s ? s->popups.size() : 0;
}

std::size_t Popups::queuedCount() {
    PopupsState* s = popups_detail::state();
    return s ? s->queue.size() : 0;
}

engine::Node* Popups::top() {
    PopupsState* s = popups_detail::state();
    // Null has two meanings here: nothing is shown, or the top popup's node has been destroyed and
    // its element still waits to be pruned.
    return s && !s->popups.empty() ? s->popups.back()->obj.get() : nullptr;
}

bool Popups::loadingShown() {
    PopupsState* s = popups_detail::state();
    return s && s->loading;
}

void Popups::prune() {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    if (std::any_of(s->popups.begin(), s->popups.end(),
                    [](const ElementRef& e) { return !e->obj; }))
        popups_detail::TryShowNext();
}

}  // namespace ui
