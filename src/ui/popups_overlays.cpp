// The loading overlay, the alerts of "Topmost Layer" and the dialogs on "Canvas": outside the
// queue, without the container or the fades.

#include <fmt/format.h>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/utils_scene.h"
#include "engine/node.h"
#include "ui/alert_popups.h"
#include "ui/confirm_popup.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/popups_state.h"
#include "ui/waiting_popup.h"

namespace ui {

namespace U = core::QX::Utils;
using popups_detail::createOnLayer;
using popups_detail::PopupsState;

namespace {

// Looked up anew on each call, since the set belongs to whichever hub is current. Without a hub
// the result is null, and the methods below then make no object.
const PopupTemplates* templates() {
    Hub* hub = Hub::current();
    return hub ? &hub->templates() : nullptr;
}

// Sets the texts below `root` (a path below it, a key, upper-cased or not); buttons name the
// button and get their "Text" child.
void localize(engine::Node* root, std::string_view path, std::string_view key, bool upper) {
    auto* loc = core::Localization::Instance();
    if (loc == nullptr || root == nullptr) return;
    // The text is addressed by path, not by node: `root`'s full path, a slash, then `path`, so
    // "Panel/Title" means the title under this very root.
    loc->localizeText(U::fullPathToObject(root) + "/" + std::string(path), key, upper);
}
void localizeButton(engine::Node* root, std::string_view path, std::string_view key, bool upper) {
    auto* loc = core::Localization::Instance();
    if (loc == nullptr || root == nullptr) return;
    loc->localizeButton(U::fullPathToObject(root) + "/" + std::string(path), key, upper);
}

// Each alert and dialog is removed by its own buttons, so that none outlives its answer when a
// second one came up meanwhile.
void removeAlert(const engine::Handle<engine::Node>& alert) {
    U::DestroyObject(alert.get());
}

}  // namespace

// Calls do not nest. The handle is the only record of the overlay, so a second call while it is up
// does nothing but log, and a single HideLoading ends them all.
void Popups::ShowLoading(std::string_view location) {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    core::Some::SomePlugin::NativeLogDuplicateToEngineLog(
        fmt::format("LoadingLayer, ShowLoading, location = {}, (loading != null) = {}", location,
                    s->loading ? "True" : "False"));
    if (s->loading) return;
    const PopupTemplates* t = templates();
    if (t == nullptr) return;
    // A failed creation leaves the handle empty, so the next call tries again. While it is set,
    // TryShowNext holds the queue back.
    s->loading = createOnLayer("ShowLoading", "Loading Layer", t->loadingIndicatorTemplate);
}

void Popups::ShowFacebookAlert(ButtonClick onYesClick, ButtonClick onNoClick) {
    auto* config = core::Config::Instance();
    // With Facebook turned off no alert appears and the "no" action runs at once, within this
    // call, so the caller's flow goes on as if the player had declined.
    if (config != nullptr && config->DisableFacebook()) {
        runAction(onNoClick);
        return;
    }
    const PopupTemplates* t = templates();
    engine::Node* alert =
        t ? createOnLayer("ShowFacebookAlert", "Topmost Layer", t->facebookAlertTemplate) : nullptr;
    if (alert == nullptr) return;

    // The template carries a panel for each look. Quillmoor keeps "Panel QM" and hides "Panel";
    // the other editions do the reverse. The chosen name then heads the paths of the texts.
    bool qm = core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    engine::Node* chosen = alert->find(qm ? "Panel QM" : "Panel");
    if (engine::Node* other = alert->find(qm ? "Panel" : "Panel QM")) other->setActive(false);
    if (chosen != nullptr) {
        chosen->setActive(true);
        std::string panel = chosen->name();
        localize(alert, panel + "/Title", "facebookAlert_title", false);
        localize(alert, panel + "/Message", "facebookAlert_message", false);
        localizeButton(alert, panel + "/No Button", "button_no", false);
        localizeButton(alert, panel + "/Yes Button", "button_yes", false);
    }
    if (auto* script = alert->get<FacebookAlertScript>()) {
        // The clicks come long after this method returns, so the lambdas hold their own copies of
        // the actions and a handle, not a pointer, to the alert.
        engine::Handle<engine::Node> self = alert;
        script->OnNoClick = [self, onNoClick] {
            removeAlert(self);
            runAction(onNoClick);
        };
        script->OnYesClick = [self, onYesClick] {
            removeAlert(self);
            runAction(onYesClick);
        };
    }
}

void Popups::ShowNetworkAlert(ButtonClick onRetryClick) {
    const PopupTemplates* t = templates();
    engine::Node* alert =
        t ? createOnLayer("ShowNetworkAlert", "Topmost Layer", t->networkAlertTemplate) : nullptr;
    if (alert == nullptr) return;
    localize(alert, "Panel/Title", "networkAlert_title", false);
    localize(alert, "Panel/Message", "networkAlert_message", false);
    localizeButton(alert, "Panel/Retry Button", "button_tryAgain", false);
    if (auto* script = alert->get<NetworkAlertScript>()) {
        engine::Handle<engine::Node> self = alert;
        // The alert goes before the action runs, so a retry that fails and calls ShowNetworkAlert
        // again puts up a fresh alert of its own.
        script->OnRetryClick = [self, onRetryClick] {
            removeAlert(self);
            runAction(onRetryClick);
        };
    }
}

void Popups::ShowUpdateAlert(ButtonClick onUpdateClick) {
    const PopupTemplates* t = templates();
    engine::Node* alert =
        t ? createOnLayer("ShowUpdateAlert", "Topmost Layer", t->updateAlertTemplate) : nullptr;
    if (alert == nullptr) return;
    localize(alert, "Panel/Title", "updateAlert_title", false);
    localize(alert, "Panel/Message", "updateAlert_message", false);
    localizeButton(alert, "Panel/Update Button", "button_update", true);
    // The action is set as it is, without a removal, so unlike the two alerts above this one stays
    // on screen after the tap.
    if (auto* script = alert->get<UpdateAlertScript>()) script->OnUpdateClick = onUpdateClick;
}

void Popups::ShowWaiting(std::optional<std::string> message, ShowWaitingDelegate onCancel) {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    // Keeps it to one waiting popup at a time: the earlier one goes first, because the state has
    // room for a single handle. It goes even when the new one cannot be made.
    HideWaiting();
    const PopupTemplates* t = templates();
    engine::Node* popup =
        t ? createOnLayer("ShowWaiting", "Canvas", t->waitingPopupTemplate) : nullptr;
    if (popup == nullptr) return;
    s->waitingPopup = popup;
    if (auto* script = popup->get<WaitingPopupScript>()) {
        // A missing or empty message is not passed on, so the popup keeps the text it starts with.
        if (message && !message->empty()) script->message(*message);
        script->OnCancel = std::move(onCancel);
    }
}

void Popups::HideWaiting() {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    U::DestroyObject(s->waitingPopup.get());
    s->waitingPopup.reset();
}

void Popups::ShowConfirmPopup(const std::string& message, BoolCallback callback) {
    PopupsState* s = popups_detail::state();
    const PopupTemplates* t = templates();
    engine::Node* popup =
        s && t ? createOnLayer("ShowConfirmPopup", "Canvas", t->confirmTemplate) : nullptr;
    // When the popup cannot be made the callback is not called with either answer.
    if (popup == nullptr) return;
    auto* confirm = popup->get<ConfirmPopup>();
    if (confirm == nullptr) return;
    confirm->Message(message);
    // Both buttons lead to the one callback, true for yes and false for no. Without a callback the
    // popup's two slots are left alone.
    if (callback) {
        confirm->YesCallback = [callback] { callback(true); };
        confirm->NoCallback = [callback] { callback(false); };
    }
    engine::Handle<engine::Node> self = popup;
    // Clearing has to come before adding. What listened until now is dropped, and closing then
    // only removes this popup, through a handle that may have emptied by that time.
    confirm->OnClose.clear();
    confirm->OnClose.add(*popup, [self] { removeAlert(self); });
}

void Popups::HideLoading(std::string_view location) {
    PopupsState* s = popups_detail::state();
    if (s == nullptr) return;
    core::Some::SomePlugin::NativeLogDuplicateToEngineLog(
        fmt::format("LoadingLayer, HideLoading, location = {}, (loading != null) = {}", location,
                    s->loading ? "True" : "False"));
    // The overlay must be gone and its handle empty before TryShowNext, which shows nothing while
    // the overlay is up. The queue is tried even when no overlay was shown.
    U::DestroyObject(s->loading.get());
    s->loading.reset();
    popups_detail::TryShowNext();
}

}  // namespace ui
