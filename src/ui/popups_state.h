#pragma once
// The popup manager's state, one per run. Internal to the manager's files.

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/tween_handle.h"
#include "ui/popups.h"

namespace ui::popups_detail {

// One queued or shown popup.
struct PopupElement {
    engine::Template templ;
    Popups::CloseCallback onClose;
    PopupParamsRef parameters;
    engine::Handle<engine::Node> obj;  // empty until shown
    engine::TweenOf<float> fadeIn;
    bool closing = false;
};
using ElementRef = std::shared_ptr<PopupElement>;

struct PopupsState {
    std::vector<ElementRef> popups;  // on screen, in the order shown; the last is the top
    std::vector<ElementRef> queue;   // waiting, oldest first
    engine::Handle<engine::Node> rect;
    engine::Handle<engine::Node> loading;
    engine::Handle<engine::Node> waitingPopup;
};

// The state of the run being driven; nullptr without a run.
PopupsState* state();

// Shows the next queued popup when nothing is shown and the loading overlay is gone; removes the
// container when nothing is queued or shown. Shown popups destroyed by someone else leave first.
void TryShowNext();

// An object made from the template under the layer object found by `layerPath`, keeping the
// template's name, stretched over the layer; nullptr (logged) when the layer or template fails.
engine::Node* createOnLayer(std::string_view caller, std::string_view layerPath,
                            const engine::Template& templ);

}  // namespace ui::popups_detail
