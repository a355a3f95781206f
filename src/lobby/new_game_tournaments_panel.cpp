/*
 * Shows four tournaments as a list and as full panels under one node, and slides that node between
 * the two. awake makes a panel for each row of kRows and hooks up its callbacks; LoadTournaments
 * then asks the server row by row and fills the list after the last answer. update watches the
 * back key throughout, and runs the countdowns and repeat requests once loading is over. Panel
 * handles, list items and retry times share the row order of kRows, and a row whose panel could
 * not be made keeps an empty handle and is skipped.
 */
#include "lobby/new_game_tournaments_panel.h"

#include <optional>
#include <string>

#include "core/config.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "lobby/bet_controls.h"
#include "tournaments/tournament_entry.h"
#include "tournaments/tournament_panel.h"
#include "ui/popup_style.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;
using tournaments::TournamentPanelScript;

namespace {

// One turn takes 360 / 240 = 1.5 s.
constexpr float kSpinDegreesPerSec = 240;

// The server's id of a tournament, by its key below "tournaments" / "ids".
std::optional<std::string> tournamentId(std::string_view idKey) {
    // "br_short" has no test of its own: it ends at the last return, as does any key not listed
    // here.
    if (idKey == "br_daily") return core::Game::DailyBrType();
    if (idKey == "ch_short") return core::Game::ShortChType();
    if (idKey == "ch_daily") return core::Game::DailyChType();
    return core::Game::ShortBrType();
}

engine::Text* textAt(engine::Node& root, const std::string& path) {
    engine::Node* n = root.find(path);
    return n == nullptr ? nullptr : n->get<engine::Text>();
}

}  // namespace

// --- Content.

void NewGameTournamentsPanel::fromContent(engine::Node& node, engine::Attributes& a) {
    auto* panel = node.add<NewGameTournamentsPanel>();
    if (auto file = a.get("tournamentTemplate"))
        panel->tournamentTemplate = a.content().templ(*file);
}

void NewGameTournamentsPanel::registerContent(engine::ContentRegistry& registry) {
    registry.component("NewGameTournamentsPanel", fromContent);
    registry.handler("TournamentsPanel.OnTournamentClick",
                     [](engine::Node& source, const std::string& idKey) {
                         // The handler belongs to the content and not to one panel, so it climbs
                         // from the clicked item; a click with no panel above it is dropped.
                         auto* panel = source.getInParents<NewGameTournamentsPanel>();
                         if (panel != nullptr)
                             panel->OnTournamentClick(tournamentId(idKey).value_or(""));
                     });
}

engine::Node* NewGameTournamentsPanel::find(const std::string& path) const {
    return node().find(path);
}

double NewGameTournamentsPanel::now() const {
    engine::App* app = world().app();
    return app == nullptr ? 0 : app->clock().time();
}

float NewGameTournamentsPanel::screenWidth() const {
    // Both the place of the tournament panels and the length of a slide come from here, so they
    // cancel out: a panel at x = 1080 lands at 0 once this node has moved to -1080. The node's own
    // width serves when no platform width is known.
    const core::Platform* platform = core::Platform::Detected();
    if (platform != nullptr && platform->screenWidth > 0)
        return static_cast<float>(platform->screenWidth);
    return node().rect().size().x;
}

std::array<engine::Handle<TournamentPanelScript>*, NewGameTournamentsPanel::kRows.size()>
NewGameTournamentsPanel::panels() {
    // Must list the members in the same order as panel() below: awake stores through this one,
    // loading and the list read through that one, and a difference would put one tournament's
    // countdown on another's item.
    return {&_shortTournament, &_dailyTournament, &_chipsShortTournament, &_chipsDailyTournament};
}

TournamentPanelScript* NewGameTournamentsPanel::panel(std::size_t row) const {
    const std::array<const engine::Handle<TournamentPanelScript>*, kRows.size()> all = {
        &_shortTournament, &_dailyTournament, &_chipsShortTournament, &_chipsDailyTournament};
    return row < all.size() ? all[row]->get() : nullptr;
}

// --- Creation.

void NewGameTournamentsPanel::awake() {
    _loadingPanel = engine::Handle<engine::Node>(find("Loading Panel"));
    _tournamentsList = engine::Handle<engine::Node>(find("Items"));
    if (engine::Node* spinner = find("Loading Panel/Image")) {
        // Clockwise without end.
        engine::Tweens::of(*spinner)
            .rotate(*spinner, -360, 360 / kSpinDegreesPerSec)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Restart);
    }
    // The callbacks below may outlive this component, so they hold a handle and check it.
    engine::Handle<NewGameTournamentsPanel> self(this);
    const float width = screenWidth();
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        engine::Node* made = U::AddFromTemplate(&node(), tournamentTemplate, kRows[row].name);
        auto* panel = made == nullptr ? nullptr : made->get<TournamentPanelScript>();
        // A failed row does not stop the others; its handle stays empty and later steps pass over
        // it.
        if (panel == nullptr) {
            engine::logError("NewGameTournamentsPanel: no tournament panel from {}",
                             tournamentTemplate.file());
            continue;
        }
        *panels()[row] = engine::Handle<TournamentPanelScript>(panel);
        panel->setType(tournamentId(kRows[row].idKey).value_or(""));
        // All four are stacked on the same spot beside the list, which is why OnTournamentClick
        // switches them all off before it shows one.
        made->rect().setAnchoredPosition({width, 0});
        panel->OnBack = [self] {
            if (NewGameTournamentsPanel* p = self.get()) p->OnTournamentInfoBack();
        };
        panel->OnEnter = [self](TournamentPanelScript& entered) {
            if (NewGameTournamentsPanel* p = self.get()) p->EnterTournament(entered);
        };
        panel->setVisible(false);
    }
    if (core::Localization* loc = core::Localization::Instance()) {
        const std::string path = node().path();
        loc->localizeButton(path + "/Menu Section/Back Button", "newGame_back", true);
        loc->localizeText(path + "/Loading Panel/Text", "loading", true);
    }
    UpdateTopCounters();
    Reskin();
}

void NewGameTournamentsPanel::Reskin() {
    engine::Node& view = node();
    // Comes before the edition check, so it holds for Blue too. Only list items and counters are
    // hidden; the chips panels are still made and loaded.
    if (!Config::IsChipsEnabled()) {
        for (const char* path : {"Items/Short Chips Tournament", "Items/Daily Chips Tournament",
                                 "Menu Section/Ch Amount", "Menu Section/Ch Icon"})
            U::setActive(find(path), false);
    }
    const core::ReskinVersion edition = Config::ReskinVersion();
    if (edition == core::ReskinVersion::Blue) return;
    using ui::popup_style::quillmoorText;
    using ui::popup_style::tint;
    const bool qm = edition == core::ReskinVersion::Quillmoor;
    BetControls::restyleTopMenu(view, false);
    tint(view, "Menu Section/Back Button/Icon", Config::DarkGreenColor);
    if (!qm) tint(view, "Menu Section/Back Button/Text", Config::DarkGreenColor);
    tint(view, "Loading Panel/Text", Config::CommonTextColor);
    if (qm) {
        if (engine::Node* bar = find("Top Bkg"))
            if (auto* image = bar->get<engine::Image>()) image->setEnabled(false);
        quillmoorText(view, "Loading Panel/Text", 5, false);
    }
    for (const Row& row : kRows) {
        const std::string item = std::string("Items/") + row.name + "/";
        tint(view, item + "Title", Config::LightYellowColor);
        tint(view, item + "Image", Config::LightYellowColor);
        tint(view, item + "Timer", Config::TournamentTypesPanelTimerColor);
        // The other editions get the three tints and nothing more.
        if (!qm) continue;
        U::setActive(find(item + "Icon"), false);
        U::setActive(find(item + "Line"), false);
        U::setActive(find(item + "QM Background"), true);
        quillmoorText(view, item + "Title", 5, false);
        quillmoorText(view, item + "Timer", 2, true);
        if (engine::Node* title = find(item + "Title"))
            title->rect().setAnchoredPosition({217, 22});
        if (engine::Node* timer = find(item + "Timer")) timer->rect().setX(217);
    }
}

// --- What the lobby calls.

void NewGameTournamentsPanel::HideTournamentPanels() {
    // The lobby shows the panel with its list in place: no tournament fills the screen.
    _slide.kill();
    // Cleared after the kill above, because the end of a running slide writes this same handle and
    // would name a panel hidden by then.
    _activeTournamentInfo = {};
    for (auto* h : panels())
        if (TournamentPanelScript* p = h->get()) p->setVisible(false);
}

void NewGameTournamentsPanel::LoadTournaments() {
    // While this is set, update() holds back countdowns and repeat requests, so refreshExpired
    // does not ask alongside the chain below.
    _loadingTournaments = true;
    U::setActive(_loadingPanel.get(), true);
    U::setActive(_tournamentsList.get(), false);
    // Only the first load starts the stopwatch; later ones find it running.
    if (_timerStart < 0) _timerStart = now();
    loadFrom(0);
}

void NewGameTournamentsPanel::loadFrom(std::size_t row) {
    // The four in order, one request at a time; the chips tournaments whether chips are on or
    // not.
    while (row < kRows.size() && panel(row) == nullptr) ++row;
    // Past the last row, or at once if no panel was made. With four panels the answer for row 3
    // calls loadFrom(4) and ends here.
    if (row >= kRows.size()) {
        UpdateItems();
        _loadingTournaments = false;
        return;
    }
    engine::Handle<NewGameTournamentsPanel> self(this);
    // The next request goes out from this one's callback, so the spinner and _loadingTournaments
    // stay until the last callback has run.
    panel(row)->UpdateFromServer([self, row] {
        if (NewGameTournamentsPanel* p = self.get()) p->loadFrom(row + 1);
    });
}

// --- The list.

void NewGameTournamentsPanel::UpdateItems() {
    U::setActive(_loadingPanel.get(), false);
    U::setActive(_tournamentsList.get(), true);
    const Config* config = Config::Instance();
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        TournamentPanelScript* p = panel(row);
        if (p == nullptr) continue;
        const std::string item = std::string("Items/") + kRows[row].name;
        // Without a configuration id the title keeps its text; an id with no locKey gets the
        // general title.
        if (!p->configId.empty() && config != nullptr) {
            std::string key = config->data["tournaments"][p->configId].getText("locKey");
            if (key.empty()) key = "tournament_generalTitle";
            if (engine::Text* title = textAt(node(), item + "/Title"))
                title->setText(core::Loc::str(key, true));
        }
    }
    updateTimers();
}

void NewGameTournamentsPanel::updateTimers() {
    const core::DateTimeNullable current = core::DateTimeNullable::Now();
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        TournamentPanelScript* p = panel(row);
        engine::Text* timer = textAt(node(), std::string("Items/") + kRows[row].name + "/Timer");
        if (p == nullptr || timer == nullptr) continue;
        const core::DateTimeNullable end = p->endTime();
        timer->setText(end > current ? core::Loc::str("tournament_timeLeft") +
                                           TournamentPanelScript::GetTimeLeftString(end)
                                     : core::Loc::str("tournament_finished"));
    }
}

void NewGameTournamentsPanel::refreshExpired() {
    engine::Handle<NewGameTournamentsPanel> self(this);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        TournamentPanelScript* p = panel(row);
        // A panel that never loaded reads 1; one whose end has passed (or that knows none) 0.
        if (p == nullptr || p->timeLeft() > 0) continue;
        // Each row has its own wait, and the start value of -1e9 lets the first request go at
        // once. One asked for at 100 s may go again from 105 s.
        if (now() - _lastExpiredAsk[row] < kExpiredRetrySecs) continue;
        // Stamped before the request and not in its answer, since this runs each frame and a slow
        // answer would bring a flood of requests.
        _lastExpiredAsk[row] = now();
        p->UpdateFromServer([self] {
            if (NewGameTournamentsPanel* panel = self.get()) panel->UpdateItems();
        });
    }
}

// --- The frame.

void NewGameTournamentsPanel::update(float) {
    engine::App* app = world().app();
    if (app != nullptr && app->input().backPressed() && now() > lastClickTime + 1) {
        lastClickTime = now();
        // With the list on screen the lobby takes the key.
        if (_activeTournamentInfo.get() != nullptr && app->input().takeBack())
            OnTournamentInfoBack();
    }
    UpdateTopCounters();
    if (_loadingTournaments) return;
    // Restarts from the current time, so ticks lie at least a second apart: after 10.0, a frame at
    // 11.02 ticks and the next is due at 12.02.
    if (_timerStart >= 0 && now() - _timerStart >= 1) {
        _timerStart = now();
        updateTimers();
    }
    refreshExpired();
}

void NewGameTournamentsPanel::UpdateTopCounters() {
    AlignTopCounters();
}

void NewGameTournamentsPanel::AlignTopCounters() {
    // Written from the profile, then flush right (or centred without chips).
    BetControls::writeCounters(node(), false);
}

// --- Slides.

void NewGameTournamentsPanel::slideTo(float x, engine::Node* active) {
    // Two sequences must not pull at x together, nor may the callback of a broken-off slide set
    // its target afterwards.
    _slide.kill();
    engine::Tweens& tweens = engine::Tweens::of(node());
    engine::Handle<NewGameTournamentsPanel> self(this);
    // Becomes the active panel only when the slide has ended. Until then activeTournamentInfo()
    // gives the old answer: nullptr on the way in, the tournament on the way back. A null `active`
    // stands for the list.
    engine::Handle<engine::Node> shown(active);
    _slide = tweens.sequence(*this)
                 .append(tweens.moveX(node(), x, _transitionTime).ease(engine::Ease::InOutQuint))
                 .appendCallback([self, shown] {
                     if (NewGameTournamentsPanel* p = self.get()) p->_activeTournamentInfo = shown;
                 });
}

void NewGameTournamentsPanel::OnTournamentClick(const std::string& id) {
    for (auto* h : panels())
        if (TournamentPanelScript* p = h->get()) p->node().setActive(false);
    // Row 0 is the fallback, so the search starts at 1: the daily chips id gives 3, an unknown id
    // stays at 0.
    std::size_t chosen = 0;
    for (std::size_t row = 1; row < kRows.size(); ++row)
        if (const auto rowId = tournamentId(kRows[row].idKey); rowId && *rowId == id) chosen = row;
    TournamentPanelScript* p = panel(chosen);
    if (p == nullptr) return;
    // Both calls are needed: awake and HideTournamentPanels leave a panel invisible, and the loop
    // above has switched its node off.
    p->node().setActive(true);
    p->setVisible(true);
    slideTo(-screenWidth(), &p->node());
}

void NewGameTournamentsPanel::OnTournamentInfoBack() {
    slideTo(0, nullptr);
}

// --- Entering.

void NewGameTournamentsPanel::EnterTournament(TournamentPanelScript& entered) {
    tournaments::TournamentEntry::Host host;
    // Empty handles go along too, so the host gets four in the order of kRows.
    for (auto* h : panels()) host.panels.push_back(*h);
    NewGamePopupScript* lobby = popup.get();
    if (lobby != nullptr) {
        engine::Handle<NewGamePopupScript> owner = popup;
        host.loadGame = [owner](int gameId) {
            if (NewGamePopupScript* l = owner.get()) l->loadGame(gameId);
        };
        // Set only if the lobby has a shop action; the argument is ignored and the shop opens at
        // "bonus_roll".
        if (lobby->OnOpenShop)
            host.openShop = [owner](const std::string&) {
                if (NewGamePopupScript* l = owner.get()) l->openShop("bonus_roll");
            };
    }
    tournaments::TournamentEntry::Enter(entered, std::move(host));
}

}  // namespace lobby
