/*
 * Runs the popup that shows a short and a daily tournament panel. awake finds the panels and wires
 * their callbacks; Init gives them their tournament ids, hides them and asks the server for one
 * after the other, and HideLoading swaps the loading panel for both. From then on update asks
 * again for a panel whose time has run out, and EnterTournament hands the entry flow the two
 * actions that end in closing the popup. Callbacks that may outlive the popup hold a handle and
 * look it up before use.
 */
#include "tournaments/tournaments_popup.h"

#include <optional>
#include <string>

#include "core/game.h"
#include "core/localization.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "tournaments/tournament_entry.h"
#include "tournaments/tournament_panel.h"
#include "tournaments/tournament_sub_panel.h"
#include "ui/hub.h"

namespace tournaments {

namespace U = core::QX::Utils;

namespace {

// Gives null both for a missing node and for a node without the panel script. The handle stored
// from it is then empty, and the code below skips that panel, so a template with one panel still
// works.
TournamentPanelScript* panelAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->get<TournamentPanelScript>() : nullptr;
}

// Without an id the panel keeps the type it already had.
void setPanelType(const engine::Handle<TournamentPanelScript>& panel,
                  const std::optional<std::string>& id) {
    if (TournamentPanelScript* p = panel.get(); p && id) p->setType(*id);
}

void setPanelActive(const engine::Handle<TournamentPanelScript>& panel, bool active) {
    if (TournamentPanelScript* p = panel.get()) U::setActive(&p->node(), active);
}

}  // namespace

void TournamentsPopupScript::awake() {
    engine::Node& root = node();
    _shortTournament = panelAt(root, "Short Tournament");
    _dailyTournament = panelAt(root, "Daily Tournament");
    // The phone panels carry a back button of their own: it closes the popup too.
    for (const auto* panel : {&_shortTournament, &_dailyTournament})
        if (TournamentPanelScript* p = panel->get()) {
            // These two hold a plain this because the panels sit below the popup's own node; the
            // request callbacks hold a handle instead, since an answer may come after the popup is
            // gone.
            p->OnEnter = [this](TournamentPanelScript& entered) { EnterTournament(entered); };
            p->OnBack = [this] { close(); };
        }
    _loadingPanel = root.find("Loading Panel");
    // One loop is a full turn of -360 degrees, lasting 360 divided by the speed in seconds.
    // Incremental loops go on from the angle the last one reached, and linear easing keeps the
    // speed even across the joint.
    if (engine::Node* spinner = root.find("Loading Panel/Image"))
        engine::Tweens::of(*spinner)
            .rotate(*spinner, spinner->rect().rotation() - 360,
                    360 / TournamentSubPanel::kSpinDegreesPerSecond)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Incremental);
    if (engine::Node* text = root.find("Loading Panel/Text"))
        if (auto* label = text->get<engine::Text>())
            if (core::Localization* loc = core::Localization::Instance())
                loc->localizeText(*label, "loading", true);
}

void TournamentsPopupScript::Init(ui::PopupParams& parameters) {
    // Any other value, or none, leaves the ids the panels already have; the requests below are
    // made all the same.
    const std::string type = ui::textParam(parameters, "type").value_or("");
    if (type == "br") {
        setPanelType(_shortTournament, core::Game::ShortBrType());
        setPanelType(_dailyTournament, core::Game::DailyBrType());
    } else if (type == "ch") {
        setPanelType(_shortTournament, core::Game::ShortChType());
        setPanelType(_dailyTournament, core::Game::DailyChType());
    }
    // Both panels stay hidden until HideLoading, so that they appear together once the chain of
    // requests has finished.
    setPanelActive(_shortTournament, false);
    setPanelActive(_dailyTournament, false);
    if (auto action = ui::param<OnActionDelegate>(parameters, "OnAction")) OnAction = *action;

    // One request at a time: the daily panel is asked once the short one has answered.
    engine::Handle<TournamentsPopupScript> self(this);
    // Second link of the chain: runs as the short panel's completion, or directly when there is no
    // short panel. Without a daily panel it ends the loading at once, so the loading panel does
    // not wait for an answer nobody asked for.
    auto daily = [self] {
        TournamentsPopupScript* popup = self.get();
        if (popup == nullptr) return;
        if (TournamentPanelScript* panel = popup->_dailyTournament.get())
            panel->UpdateFromServer([self] {
                if (TournamentsPopupScript* p = self.get()) p->HideLoading();
            });
        else
            popup->HideLoading();
    };
    if (TournamentPanelScript* panel = _shortTournament.get())
        panel->UpdateFromServer(daily);
    else
        daily();
}

// Ends the first loading and also each later refresh; running it again sets the same states.
void TournamentsPopupScript::HideLoading() {
    U::setActive(_loadingPanel.get(), false);
    setPanelActive(_shortTournament, true);
    setPanelActive(_dailyTournament, true);
}

void TournamentsPopupScript::update(float dt) {
    // A tournament that has ended is asked for again, at most every few seconds, until the
    // server has its successor (or its result).
    engine::Handle<TournamentsPopupScript> self(this);
    auto hide = [self] {
        if (TournamentsPopupScript* p = self.get()) p->HideLoading();
    };
    // The pairs hold pointers, so writing through expiredFor changes the member counters and the
    // two panels are timed independently.
    for (auto [panel, expiredFor] : {std::pair{&_shortTournament, &_shortExpiredFor},
                                     std::pair{&_dailyTournament, &_dailyExpiredFor}}) {
        TournamentPanelScript* p = panel->get();
        // While time is left the counter is held at its full 5 s, so the first frame after the end
        // already passes the check below and asks at once. The counter then drops to 0, and the
        // next request follows after another 5 s of frames, for as long as timeLeft() stays at 0
        // or below.
        if (p == nullptr || p->timeLeft() > 0) {
            *expiredFor = kExpiredRetrySeconds;
            continue;
        }
        *expiredFor += dt;
        if (*expiredFor < kExpiredRetrySeconds) continue;
        *expiredFor = 0;
        p->UpdateFromServer(hide);
    }
}

void TournamentsPopupScript::EnterTournament(TournamentPanelScript& panel) {
    engine::Handle<TournamentsPopupScript> self(this);
    TournamentEntry::Host host;
    host.logLine = "TournamentPopupScript: EnterTournament";
    host.panels = {_shortTournament, _dailyTournament};
    // An opener's OnAction takes precedence; the hub's shop is the fallback when none was set. The
    // category reaches the hub only, as OnAction gets the fixed text "open_shop".
    host.openShop = [self](const std::string& category) {
        TournamentsPopupScript* popup = self.get();
        if (popup == nullptr) return;
        if (popup->OnAction)
            popup->OnAction("open_shop");
        else if (ui::Hub* hub = ui::Hub::current())
            hub->showShop(category);
        // Looked up again because the action may have destroyed the popup.
        if (TournamentsPopupScript* still = self.get()) still->close();
    };
    host.loadGame = [self](int gameId) {
        TournamentsPopupScript* popup = self.get();
        if (popup == nullptr) return;
        // The id goes out as decimal text: game 42 arrives as "42". Without an OnAction the popup
        // just closes.
        if (popup->OnAction) popup->OnAction(std::to_string(gameId));
        if (TournamentsPopupScript* still = self.get()) still->close();
    };
    TournamentEntry::Enter(panel, std::move(host));
}

void TournamentsPopupScript::close() {
    OnClose();
}

void registerTournamentsPopupContent(engine::ContentRegistry& registry) {
    registry.component("TournamentsPopupScript", [](engine::Node& node, engine::Attributes&) {
        node.add<TournamentsPopupScript>();
    });
}

}  // namespace tournaments
