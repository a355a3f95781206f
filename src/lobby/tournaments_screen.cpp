/*
 * Runs a full-screen host for a short and a daily tournament panel: builds it, loads the panels in
 * turn and starts the entry flow for the one the player enters. Show records the new slide-in as
 * the one OnClose acts on, then calls Init, which gives the panels their ids and callbacks and
 * starts two chained server requests that end in HideLoading. awake has to find the panels before
 * Init runs, since Init skips a missing one. Callbacks into the screen hold a handle and resolve
 * it when called, so a late answer to a closed screen does nothing.
 */
#include "lobby/tournaments_screen.h"

#include <string>
#include <utility>

#include "core/config.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "lobby/bet_controls.h"
#include "tournaments/tournament_entry.h"
#include "tournaments/tournament_panel.h"
#include "ui/popup_style.h"
#include "ui/slide_in_screen.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;
using tournaments::TournamentPanelScript;

namespace {

// The host shown last: the one OnClose slides out.
struct HostState {
    // A handle, not a pointer: it reads as null once the host is gone, and that is what turns
    // OnClose back to false.
    engine::Handle<ui::SlideInScreen> screen;
};

// The state belongs to the running app, so without an app there is none and callers must test for
// null.
HostState* hostState() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<HostState>();
}

constexpr const char* kShortPath = "Container/Short Tournament";
constexpr const char* kDailyPath = "Container/Daily Tournament";
constexpr const char* kLoadingPath = "Container/Loading Panel";
// One full turn of the spinner takes 360 / 240 = 1.5 seconds.
constexpr float kSpinDegreesPerSec = 240;

}  // namespace

// --- The process-wide close.

TournamentsScreen::CloseAction::operator bool() const {
    // Tests only that the last host still exists, so a host on its way out still reads as true.
    HostState* s = hostState();
    return s != nullptr && s->screen.get() != nullptr;
}

void TournamentsScreen::CloseAction::operator()() const {
    HostState* s = hostState();
    // Missing state and a vanished host both end as a null screen here, which makes the call do
    // nothing.
    if (ui::SlideInScreen* screen = s == nullptr ? nullptr : s->screen.get()) screen->Close();
}

// --- Content.

void TournamentsScreen::registerContent(engine::ContentRegistry& registry) {
    registry.component("TournamentsScreen", [](engine::Node& node, engine::Attributes&) {
        node.add<TournamentsScreen>();
    });
}

engine::Node* TournamentsScreen::find(const std::string& path) const {
    return node().find(path);
}

// --- Show.

engine::Node* TournamentsScreen::Show(const engine::Template& screenTemplate, engine::Node* toHide,
                                      const std::string& kind,
                                      NewGameScreen::OnLoadGameDelegate onLoadGame,
                                      NewGameScreen::OnOpenShopDelegate onOpenShop) {
    engine::Node* made = ui::SlideInScreen::Show(screenTemplate, toHide, {kName, true, false});
    if (made == nullptr) return nullptr;
    auto* self = made->get<TournamentsScreen>();
    // Without the component nothing could be loaded, so the screen just made is destroyed and the
    // caller gets null, never a host that skipped Init.
    if (self == nullptr) {
        engine::logError("TournamentsScreen.Show: the template {} has no TournamentsScreen",
                         screenTemplate.file());
        U::DestroyObject(made);
        return nullptr;
    }
    // Both actions are stored before Init, which connects the panels' enter callbacks, so no entry
    // can start without them.
    self->OnLoadGame = std::move(onLoadGame);
    self->OnOpenShop = std::move(onOpenShop);
    // Overwrites the previous host: from here on OnClose acts on this one, even if an older screen
    // is still sliding out.
    if (HostState* s = hostState())
        s->screen = engine::Handle<ui::SlideInScreen>(ui::SlideInScreen::of(made));
    self->Init(kind);
    return made;
}

// --- Creation.

void TournamentsScreen::awake() {
    // A missing panel is logged once here and kept as an empty handle; later code tests each
    // handle before use.
    auto panelAt = [this](const char* path) {
        engine::Node* n = find(path);
        auto* panel = n == nullptr ? nullptr : n->get<TournamentPanelScript>();
        if (panel == nullptr)
            engine::logError("TournamentsScreen: no tournament panel at {}", path);
        return engine::Handle<TournamentPanelScript>(panel);
    };
    _short = panelAt(kShortPath);
    _daily = panelAt(kDailyPath);
    _loadingPanel = engine::Handle<engine::Node>(find(kLoadingPath));
    // Linear easing and a restart after each whole turn hide the seam: -360 degrees looks the same
    // as 0, so the spin shows no jump or pause.
    if (engine::Node* spinner = find(std::string(kLoadingPath) + "/Image")) {
        // Clockwise without end.
        engine::Tweens::of(*spinner)
            .rotate(*spinner, -360, 360 / kSpinDegreesPerSec)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Restart);
    }
    BetControls::hideChipsCounterWithoutChips(node());
    UpdateTopCounters();
    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string path = node().path();
        loc->localizeButton(path + "/Menu Section/Close Button", "button_back", true);
        loc->localizeText(path + "/" + kLoadingPath + "/Text", "loading", true);
    }
    Reskin();
}

void TournamentsScreen::start() {
    // The menu has its width once the screen is stretched over the layer.
    UpdateTopCounters();
}

void TournamentsScreen::Reskin() {
    engine::Node& view = node();
    BetControls::restyleTopMenu(view, true);
    BetControls::restyleTabletBackground(view);
    // Blue keeps the loading text as the template has it. The other editions tint it, and
    // Quillmoor also applies its own text style.
    if (Config::ReskinVersion() == core::ReskinVersion::Blue) return;
    const std::string text = std::string(kLoadingPath) + "/Text";
    ui::popup_style::tint(view, text, Config::TournamentLoadingColor);
    if (Config::ReskinVersion() == core::ReskinVersion::Quillmoor)
        ui::popup_style::quillmoorText(view, text, 5, false);
}

// --- Loading.

void TournamentsScreen::Init(const std::string& kind) {
    // Normalised to one of the two constants, so the test below and callers of type() never meet a
    // third value.
    _type = kind == kChips ? kChips : kClassic;
    const bool chips = _type == kChips;
    // The ids are optional; a kind without a current one gives its panel an empty type below.
    const auto shortId = chips ? core::Game::ShortChType() : core::Game::ShortBrType();
    const auto dailyId = chips ? core::Game::DailyChType() : core::Game::DailyBrType();
    engine::Handle<TournamentsScreen> self(this);
    for (auto [panel, id] : {std::pair{_short.get(), shortId}, std::pair{_daily.get(), dailyId}}) {
        if (panel == nullptr) continue;
        panel->setType(id.value_or(""));
        // Panels stay hidden until HideLoading, so neither shows before both requests are
        // answered.
        panel->node().setActive(false);
        // The panel keeps this callback, so it captures a handle instead of `this` and checks that
        // the screen still exists on each call.
        panel->OnEnter = [self](TournamentPanelScript& entered) {
            if (TournamentsScreen* screen = self.get()) screen->EnterTournament(entered);
        };
        panel->UpdateTopCounters = [self] {
            if (TournamentsScreen* screen = self.get()) screen->UpdateTopCounters();
        };
    }
    LoadTournaments();
}

void TournamentsScreen::LoadTournaments() {
    // Set before the request goes out, so even an answer delivered at once ends with the flag
    // cleared by HideLoading.
    _loading = true;
    U::setActive(_loadingPanel.get(), true);
    engine::Handle<TournamentsScreen> self(this);
    TournamentPanelScript* first = _short.get();
    if (first == nullptr) return;
    // One request at a time: the daily panel asks once the short one has its answer.
    first->UpdateFromServer([self] {
        // The screen may close between the two answers, so the handle is resolved again in each
        // callback. If it is gone by the first answer, the daily request is never sent.
        TournamentsScreen* screen = self.get();
        TournamentPanelScript* daily = screen == nullptr ? nullptr : screen->_daily.get();
        if (daily == nullptr) return;
        daily->UpdateFromServer([self] {
            if (TournamentsScreen* s = self.get()) s->HideLoading();
        });
    });
}

// Takes no result from the requests: both panels appear together, whatever their answers held.
void TournamentsScreen::HideLoading() {
    _loading = false;
    U::setActive(_loadingPanel.get(), false);
    for (TournamentPanelScript* panel : {_short.get(), _daily.get()})
        if (panel != nullptr) panel->node().setActive(true);
}

// --- Counters.

void TournamentsScreen::UpdateTopCounters() {
    BetControls::writeCounters(node(), true);
}

// --- Entering.

void TournamentsScreen::EnterTournament(TournamentPanelScript& panel) {
    // Collects what the entry flow needs, so that the flow can go on without this screen.
    tournaments::TournamentEntry::Host host;
    host.panels = {_short, _daily};
    // The actions are the opener's: an answer that comes after the screen closed still opens
    // the game.
    if (OnLoadGame) host.loadGame = OnLoadGame;
    // The argument the flow passes is ignored; the opener's action is called with "bonus_rolls"
    // instead. Without an action from the opener, openShop is left unset.
    if (OnOpenShop)
        host.openShop = [open = OnOpenShop](const std::string&) { open("bonus_rolls"); };
    engine::Handle<TournamentsScreen> self(this);
    // Unlike the opener's actions above, this one concerns the screen itself and is dropped once
    // the screen is gone.
    host.countersChanged = [self] {
        if (TournamentsScreen* screen = self.get()) screen->UpdateTopCounters();
    };
    host.loadingName = kLoadingOwner;
    host.logLine = "TournamentsScreen:EnterTournament";
    tournaments::TournamentEntry::Enter(panel, std::move(host));
}

}  // namespace lobby
