/*
 * Decides which hub answers for the current run and builds the fallback one from content files.
 * The state sits with the app rather than in a global: the installed hub, a weak token of its
 * owner, and the fallback, which current() makes on first need and then keeps. Callers should ask
 * current() again each time instead of keeping the pointer, because its answer changes when a hub
 * is installed or its owner dies.
 */
#include "ui/hub.h"

#include <memory>
#include <optional>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/object.h"

namespace ui {

namespace {

// The hub made from the content folder, for runs without a match screen.
class ContentHub final : public Hub {
public:
    // The templates are loaded once, here; apart from templates(), this hub answers with the
    // defaults of Hub.
    explicit ContentHub(engine::Content& content) : templates_(PopupTemplates::generic(content)) {}
    const PopupTemplates& templates() const override { return templates_; }

private:
    PopupTemplates templates_;
};

struct HubState {
    Hub* installed = nullptr;
    std::weak_ptr<void> owner;
    std::unique_ptr<ContentHub> fallback;
};

}  // namespace

namespace {

// The template of a content file; an empty one (logged) when the file cannot be read.
engine::Template load(engine::Content& content, const char* file) {
    // Content errors are caught file by file, so one unreadable template costs its own popup and
    // the others still load.
    try {
        return content.templ(file);
    } catch (const engine::ContentError& e) {
        engine::logError("PopupTemplates.generic, {}", e.what());
        return {};
    }
}

}  // namespace

PopupTemplates PopupTemplates::generic(engine::Content& content) {
    PopupTemplates t;
    t.infoPopupTemplate = load(content, "templates/ui/info_popup.xml");
    t.confirmTemplate = load(content, "templates/ui/confirm_popup.xml");
    t.waitingPopupTemplate = load(content, "templates/ui/waiting_popup.xml");
    t.loadingIndicatorTemplate = load(content, "templates/ui/loading_indicator.xml");
    t.facebookAlertTemplate = load(content, "templates/ui/facebook_alert.xml");
    t.networkAlertTemplate = load(content, "templates/ui/network_alert.xml");
    t.updateAlertTemplate = load(content, "templates/ui/update_alert.xml");
    t.gameResultPopupTemplate = load(content, "templates/ui/game_result_popup.xml");
    t.singleGameResultPopupTemplate = load(content, "templates/ui/single_game_result_popup.xml");
    t.levelUpPopupTemplate = load(content, "templates/ui/level_up_popup.xml");
    t.debugConsoleTemplate = load(content, "templates/ui/debug_console.xml");
    return t;
}

Hub* Hub::current() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return nullptr;
    HubState& s = app->classState<HubState>();
    // The raw pointer is handed out only while the owner's token lives. Once the owner is
    // destroyed the pointer may dangle, so it is skipped, not dereferenced, and the fallback takes
    // over.
    if (s.installed != nullptr && !s.owner.expired()) return s.installed;
    if (!app->hasContent()) return nullptr;
    if (!s.fallback) s.fallback = std::make_unique<ContentHub>(app->content());
    return s.fallback.get();
}

// A later install replaces the earlier hub and owner together; there is no stack to return to.
// Without a running app the call does nothing.
void Hub::install(Hub& hub, const engine::Object& owner) {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    HubState& s = app->classState<HubState>();
    s.installed = &hub;
    s.owner = owner.token();
}

}  // namespace ui
