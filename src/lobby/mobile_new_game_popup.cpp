/*
 * Runs the phone lobby as a main panel with five side panels that slide in from the right. awake
 * finds the nodes, Init wires the panels, hides the side ones and starts the first load, and
 * ActivatePanel then places the panels without a slide. After that showPanel and hideActivePanel
 * move between them, sharing _activePanel and the single tween _slide. update drives the back key,
 * the tournament timers, loading more games and the visibility of the rows, each frame.
 */
#include "lobby/mobile_new_game_popup.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "lobby/game_item_script.h"
#include "lobby/new_game_chips_panel.h"
#include "lobby/new_game_single_panel.h"
#include "lobby/new_game_standard_panel.h"
#include "lobby/new_game_tournaments_panel.h"
#include "shop/season_pass.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;
using core::GameData;

namespace {

// The one lobby of the run.
struct LobbyInstance {
    // A handle, so that a lobby that is gone reads as null.
    engine::Handle<engine::Node> node;
};

// The state is held by the running app rather than by a global. Null without an app, which each
// caller tests.
LobbyInstance* instanceState() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<LobbyInstance>();
}

// Null for a panel that was not found or is gone, as well as for one without the component.
template <class T>
T* componentOf(const engine::Handle<engine::Node>& panel) {
    engine::Node* n = panel.get();
    return n == nullptr ? nullptr : n->get<T>();
}

}  // namespace

engine::Node* MobileNewGamePopupScript::gameObjectInst() {
    LobbyInstance* s = instanceState();
    return s == nullptr ? nullptr : s->node.get();
}

void MobileNewGamePopupScript::fromContent(engine::Node& node, engine::Attributes& a) {
    auto* lobby = node.add<MobileNewGamePopupScript>();
    // The attribute is optional; without it the template stays as it was.
    if (auto file = a.get("gameItemTemplate")) lobby->gameItemTemplate = a.content().templ(*file);
}

engine::Node* MobileNewGamePopupScript::find(const std::string& path) const {
    std::string_view p = path;
    // Paths are written from the lobby's own object: "/Main Panel" looks for "Main Panel" below
    // it. One leading slash is dropped, and a path without one works the same.
    if (!p.empty() && p.front() == '/') p.remove_prefix(1);
    return node().find(p);
}

// Goes with layOutForChipsGames: without chips games the buttons and the title above the rows
// move, so the rows start elsewhere. Change the two together.
float MobileNewGamePopupScript::firstRowY() const {
    return Config::IsChipsGamesEnabled() ? kFirstRowY : kFirstRowYNoChipsGames;
}

float MobileNewGamePopupScript::screenWidth() const {
    // The lobby is stretched over the screen; before it is laid out the platform's width stands.
    const float own = node().rect().size().x;
    // Side panels are parked one width to the right, so a width of 0 would lay them over the main
    // panel; 750 stands in when there is no platform either.
    if (own > 0) return own;
    core::Platform* platform = core::Platform::Instance();
    return platform == nullptr ? 750.0f : static_cast<float>(platform->screenWidth);
}

double MobileNewGamePopupScript::now() const {
    engine::App* app = world().app();
    return app == nullptr ? 0 : app->clock().time();
}

// --- Creation.

void MobileNewGamePopupScript::awake() {
    // The latest lobby to awake becomes the one that gameObjectInst returns.
    if (LobbyInstance* s = instanceState()) s->node = engine::Handle<engine::Node>(&node());
    _mainPanel = engine::Handle<engine::Node>(find("/Main Panel"));
    const std::string list = "/Main Panel/Main Section/Games List/Scroll Panel";
    _gameItems = engine::Handle<engine::Node>(find(list + "/Items"));
    _scrollPanel = engine::Handle<engine::Node>(find(list));
    _loadingIndicator = engine::Handle<engine::Node>(find(list + "/Items/Loading indicator"));
    _standardPanel = engine::Handle<engine::Node>(find("/Standard Panel"));
    _chipsPanel = engine::Handle<engine::Node>(find("/Chips Panel"));
    _singlePanel = engine::Handle<engine::Node>(find("/Single Panel"));
    _tournamentsPanel = engine::Handle<engine::Node>(find("/Tournaments Panel"));
    _trainingPanel = engine::Handle<engine::Node>(find("/Training Panel"));
    // A missing panel is logged and the lobby goes on, since its handle is tested wherever it is
    // used.
    for (const char* path :
         {"/Main Panel", "/Standard Panel", "/Chips Panel", "/Single Panel", "/Tournaments Panel",
          "/Training Panel", "/Main Panel/Main Section/Games List/Scroll Panel/Items"})
        if (find(path) == nullptr) engine::logError("MobileNewGamePopupScript: no {}", path);
    if (engine::Node* season = find("/Main Panel/Main Section/Season Pass")) {
        _progress = engine::Handle<shop::SeasonPassProgressScript>(
            season->get<shop::SeasonPassProgressScript>());
        if (auto* progress = _progress.get())
            progress->OnClick.add(*this, [this] { OnSeasonProgressClick(); });
    }

    core::Localization* loc = core::Localization::Instance();
    // localizeButton gets paths that begin with the lobby's own name, unlike find(), which
    // searches below the lobby.
    const std::string buttons = node().name() + buttonsPath;
    struct Label {
        const char* path;
        const char* key;
    };
    for (const Label& l : {Label{"/Tournaments Button", "newGame_tournamentButton"},
                           Label{"/Chips Game Button", "newGame_chipsButton"},
                           Label{"/Standard Game Button", "newGame_standardButton"},
                           Label{"/Single Game Button", "newGame_freeGameTitle"},
                           Label{"/Training Button", "newGame_trainingTitle"},
                           Label{"/Your Games Title", "newGame_yourGames"}})
        if (loc != nullptr) loc->localizeButton(buttons + l.path, l.key, true);

    restyle();
    layOutForChipsGames();
}

// Hides the chips and single game buttons with two delimiters and sets the remaining entries to
// fixed places: -161, -321 and -482.5, so 160 and then 161.5 units apart.
void MobileNewGamePopupScript::layOutForChipsGames() {
    if (Config::IsChipsGamesEnabled()) return;
    const std::string buttons = buttonsPath;
    for (const char* hidden :
         {"/Chips Game Button", "/Single Game Button", "/Delimiter 4", "/Delimiter 5"})
        U::setActive(find(buttons + hidden), false);
    struct Moved {
        const char* path;
        float y;
    };
    for (const Moved& m : {Moved{"/Standard Game Button", -161}, Moved{"/Training Button", -321},
                           Moved{"/Your Games Title", -482.5f}})
        if (engine::Node* n = find(buttons + m.path)) n->rect().setY(m.y);
}

void MobileNewGamePopupScript::onDestroy() {
    LobbyInstance* s = instanceState();
    // Clears the entry only if it is still this lobby's. A newer lobby may have registered before
    // this one is destroyed, and must stay registered.
    if (s != nullptr && s->node.get() == &node()) s->node = {};
}

// Can be called again: the old rows are destroyed, the side panels hidden and the loading started
// afresh.
void MobileNewGamePopupScript::Init() {
    _activePanel = _mainPanel;
    // The panel's callback holds a handle, so a match asked for after the lobby is gone does
    // nothing.
    engine::Handle<MobileNewGamePopupScript> self(this);
    if (auto* standard = componentOf<NewGameStandardPanel>(_standardPanel)) {
        // The classic panel raises its own hand-off; the lobby passes it on unchanged.
        standard->OnMatchGame = [self](int userId) {
            if (auto* lobby = self.get()) lobby->matchGame(userId);
        };
        standard->Init();
    }
    if (auto* chips = componentOf<NewGameChipsPanelScript>(_chipsPanel))
        chips->popup = engine::Handle<NewGamePopupScript>(this);
    if (auto* single = componentOf<NewGameSinglePanel>(_singlePanel))
        single->popup = engine::Handle<NewGamePopupScript>(this);
    if (auto* tournaments = componentOf<NewGameTournamentsPanel>(_tournamentsPanel))
        tournaments->popup = engine::Handle<NewGamePopupScript>(this);
    SetPanelVisible(_standardPanel.get(), false);
    SetPanelVisible(_tournamentsPanel.get(), false);
    SetPanelVisible(_chipsPanel.get(), false);
    SetPanelVisible(_singlePanel.get(), false);
    // The training panel too, so that it does not stand over the main panel until the first
    // ActivatePanel places the panels.
    SetPanelVisible(_trainingPanel.get(), false);
    UpdateProgress();
    // The rows are destroyed before the list is cleared, because the list holds only handles and
    // clearing it would lose track of them.
    for (auto& item : _gameItemList)
        if (GameItemScript* it = item.get()) destroyGameItem(*it);
    _gameItemList.clear();
    // The height for a list without rows. It must be set before startLoadingMoreGames, which adds
    // its 100 to it: 725 becomes 825.
    gameListHeight = 725;
    startLoadingMoreGames();
    UpdateProfileLink();
}

// --- Panels.

void MobileNewGamePopupScript::SetPanelVisible(engine::Node* panel, bool visible) {
    if (panel != nullptr) panel->setActive(visible);
}

void MobileNewGamePopupScript::ActivatePanel(const std::string& panel) {
    activatePanel(panel);
}

void MobileNewGamePopupScript::activatePanel(const std::string& name) {
    // Only the main and tournaments panels can be reached by name; with another name, or when the
    // panel is missing, everything stays as it is.
    engine::Node* target = name == NEW_GAME_PANEL_MAIN          ? _mainPanel.get()
                           : name == NEW_GAME_PANEL_TOURNAMENTS ? _tournamentsPanel.get()
                                                                : nullptr;
    if (target == nullptr) return;
    engine::logInfo("MobileNewGamePopupScript panel = {}", name);
    // A slide still running would go on moving the panels that are placed below.
    _slide.kill();
    const float w = screenWidth();
    // Every panel is hidden and parked first, the main one at 0 and the others one width to the
    // right, where showPanel's slide expects them to start.
    for (auto* h : {&_mainPanel, &_standardPanel, &_tournamentsPanel, &_chipsPanel, &_singlePanel,
                    &_trainingPanel})
        if (engine::Node* p = h->get()) {
            SetPanelVisible(p, false);
            p->rect().setAnchoredPosition({h == &_mainPanel ? 0 : w, 0});
        }
    if (target != _mainPanel.get()) {
        // The main panel goes where a slide would have left it, so that hideActivePanel can bring
        // it back from the left. With a width of 750 it stands at -750 and the target at 0.
        if (engine::Node* main = _mainPanel.get()) main->rect().setAnchoredPosition({-w, 0});
        target->rect().setAnchoredPosition({0, 0});
        SetPanelVisible(target, true);
    } else {
        SetPanelVisible(target, true);
        UpdateUIElements();
    }
    preparePanel(target);
    _activePanel = engine::Handle<engine::Node>(target);
}

// Runs each time a panel is opened, so the tournaments are loaded anew and the single and standard
// panels are initialised again. The chips panel has no branch either. The null test comes first
// because a lost panel's handle also gives null and would match.
void MobileNewGamePopupScript::preparePanel(engine::Node* panel) {
    // The training panel needs nothing.
    if (panel == nullptr) return;
    if (panel == _tournamentsPanel.get()) {
        if (auto* tournaments = panel->get<NewGameTournamentsPanel>()) {
            tournaments->HideTournamentPanels();
            tournaments->LoadTournaments();
        }
    } else if (panel == _singlePanel.get()) {
        if (auto* single = panel->get<NewGameSinglePanel>()) single->Init();
    } else if (panel == _standardPanel.get()) {
        if (auto* standard = panel->get<NewGameStandardPanel>()) standard->Init();
    }
}

void MobileNewGamePopupScript::slide(engine::Node* out, float outX, engine::Node* in, float inX) {
    // Without this two slides could pull the same panel towards different places.
    _slide.kill();
    engine::Tweens& tweens = engine::Tweens::of(node());
    _slide = tweens.sequence(*this);
    // Both moves span the whole slide, so easing each is easing the slide as a whole.
    for (auto [n, x] : {std::pair{out, outX}, std::pair{in, inX}})
        if (n != nullptr)
            _slide.insert(0, tweens.moveX(*n, x, _transitionTime).ease(engine::Ease::InOutQuint));
}

// _activePanel changes at once, while the slide still runs, so a second tap on the same button is
// ignored. The panel must be active before it is prepared and moved. The one that leaves stays
// active beyond the left edge.
void MobileNewGamePopupScript::showPanel(engine::Node* panel) {
    if (panel == nullptr || panel == _activePanel.get()) return;
    SetPanelVisible(panel, true);
    preparePanel(panel);
    slide(_activePanel.get(), -screenWidth(), panel, 0);
    _activePanel = engine::Handle<engine::Node>(panel);
}

void MobileNewGamePopupScript::hideActivePanel() {
    // Unlike in showPanel, _activePanel changes only when the slide is complete. Until then a
    // further call passes this test and starts the slide again from where the panels have got to.
    if (_activePanel.get() == _mainPanel.get()) return;
    SetPanelVisible(_mainPanel.get(), true);
    slide(_mainPanel.get(), 0, _activePanel.get(), screenWidth());
    _slide.onComplete([this] {
        UpdateProfileLink();
        // The order matters: once _activePanel is the main panel, this line would hide that one
        // instead.
        SetPanelVisible(_activePanel.get(), false);
        _activePanel = _mainPanel;
    });
}

void MobileNewGamePopupScript::OnStandardClick() {
    showPanel(_standardPanel.get());
}
void MobileNewGamePopupScript::OnChipsClick() {
    showPanel(_chipsPanel.get());
}
void MobileNewGamePopupScript::OnSingleClick() {
    showPanel(_singlePanel.get());
}
void MobileNewGamePopupScript::OnTrainingClick() {
    showPanel(_trainingPanel.get());
}

void MobileNewGamePopupScript::OnTournamentsClick() {
    showPanel(_tournamentsPanel.get());
}

// --- The frame.

void MobileNewGamePopupScript::update(float) {
    // The key and the timers work even when the rows' container is missing; the rest needs it.
    backKey();
    tick();
    quillmoorExpSize();
    engine::Node* items = _gameItems.get();
    if (items == nullptr) return;
    // Read before updateLoadingIndicator, which may change the list's height, so the rows are
    // judged by the place where the frame found them.
    const float y = items->rect().anchoredPosition().y;
    updateLoadingIndicator();
    updateVisibleRows(y);
}

void MobileNewGamePopupScript::backKey() {
    engine::App* app = world().app();
    if (app == nullptr || !app->input().backPressed()) return;
    // Only the tournaments panel goes back by the key here, and not while a tournament fills it.
    if (_activePanel.get() == nullptr || _activePanel.get() != _tournamentsPanel.get()) return;
    if (auto* tournaments = componentOf<NewGameTournamentsPanel>(_tournamentsPanel);
        tournaments != nullptr && tournaments->activeTournamentInfo() != nullptr)
        return;
    // More than a second must lie between two uses of the key: after one at 10.0 the next counts
    // only past 11.0.
    if (now() - lastClickTime <= 1) return;
    // Asked last, after every reason to ignore the key, so that a press this lobby has no use for
    // is not taken from others.
    if (!app->input().takeBack()) return;
    hideActivePanel();
    lastClickTime = now();
}

void MobileNewGamePopupScript::tick() {
    const double t = now();
    if (t <= _nextTickTime) return;
    // The next whole multiple of the timeout: with a timeout of 1 and t at 12.3 it is 13. The
    // ticks do not drift with the frame rate, and a long pause gives one tick, not a burst to
    // catch up.
    _nextTickTime = _tickTimeout * (std::floor(t / _tickTimeout) + 1);
    for (auto& h : _gameItemList) {
        GameItemScript* item = h.get();
        // Inactive rows are passed over; updateVisibleRows refreshes their timers when they come
        // back.
        if (item != nullptr && item->node().activeSelf() && item->data &&
            item->data->type == GameData::GAME_TYPE_TORUNAMENT)
            item->updateTournamentTimer();
    }
}

// --- Load-more.

void MobileNewGamePopupScript::setListHeight(float height) {
    if (engine::Node* items = _gameItems.get())
        items->rect().setSizeDelta({items->rect().sizeDelta().x, height});
}

// Requests nothing itself. It sets the flag and the end time, and updateLoadingIndicator adds the
// rows once that time has passed. The extra 100 units of height are room for the indicator below
// the last row.
void MobileNewGamePopupScript::startLoadingMoreGames() {
    _isLoadingMoreGames = true;
    _loadingEndTime = now() + kLoadingSecs;
    setListHeight(gameListHeight + 100);
    if (engine::Node* spinner = _loadingIndicator.get()) {
        engine::Tweens& tweens = engine::Tweens::of(*spinner);
        // Otherwise each load would add one more endless rotation to those still running.
        tweens.killAll(*spinner);
        // A killed turn can stop at any angle. Starting from 0 makes every loop end at -360, which
        // looks the same as 0, so the restart does not jump.
        spinner->rect().setRotation(0);
        // Clockwise without end, 240 degrees a second.
        tweens.rotate(*spinner, -360, 360.0f / 240.0f)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Restart);
        spinner->rect().setAnchoredPosition({0, 50});
    }
}

// Has two states. While loading it waits for the end time, then takes the extra height off and
// shows more rows; otherwise it watches how far the list is pulled past its end and starts the
// next load.
void MobileNewGamePopupScript::updateLoadingIndicator() {
    engine::Node* spinner = _loadingIndicator.get();
    engine::Node* items = _gameItems.get();
    engine::Node* window = _scrollPanel.get();
    if (items == nullptr || window == nullptr) return;
    if (_isLoadingMoreGames) {
        if (now() <= _loadingEndTime) return;
        _isLoadingMoreGames = false;
        if (spinner != nullptr) {
            spinner->rect().setAnchoredPosition({0, -32});
            spinner->setActive(false);
        }
        setListHeight(gameListHeight);
        // Raised before UpdateUIElements is called, so that the refresh finds the new limit.
        _maxGamesToShow += _maxGamesToShowDelta;
        UpdateUIElements();
        if (spinner != nullptr) engine::Tweens::of(*spinner).killAll(*spinner);
        return;
    }
    const float windowHeight = window->rect().size().y;
    // What is left of the list below the window, negative once it is pulled past the end. With a
    // height of 1000 and a window of 600, scrolling to 400 gives 0 and to 430 gives -30.
    const float o = items->rect().size().y - items->rect().anchoredPosition().y - windowHeight;
    // A list shorter than the window is left out, because it would count as pulled while at rest:
    // a height of 500 in a window of 600 gives -100 at position 0.
    if (gameListHeight >= windowHeight && o < 0) {
        if (spinner != nullptr) {
            spinner->setActive(true);
            // The indicator follows the pull: halfway to kPullToLoad it has alpha 0.5 and scale 1,
            // at the full distance alpha 1 and scale 2, and no more beyond.
            U::SetAlpha(spinner, std::min(o / -kPullToLoad, 1.0f));
            const float s = std::min(2 * o / -kPullToLoad, 2.0f);
            spinner->rect().setScale({s, s});
        }
        // The flag set by this call sends the next frames into the branch above, so one pull
        // starts one load.
        if (o < -kPullToLoad) startLoadingMoreGames();
    } else if (spinner != nullptr) {
        spinner->setActive(false);
    }
}

// --- Visibility.

bool MobileNewGamePopupScript::checkItemVisibility(int index, const GameItemScript& item) {
    engine::Node* items = _gameItems.get();
    const float top = (items == nullptr ? 0 : items->rect().anchoredPosition().y) + item.y;
    // The lower bound is excluded and the upper one included.
    const bool visible = top > kVisibleBelow && top <= kVisibleAbove;
    // More than a check: it also records the furthest row seen so far, which updateVisibleRows
    // uses as its limit. The record is only raised here, so scrolling back up does not shrink that
    // range.
    if (visible && index > _maxVisibleIndex) _maxVisibleIndex = index;
    return visible;
}

void MobileNewGamePopupScript::updateItemVisibility(int index, GameItemScript& item, bool force) {
    item.setVisible(checkItemVisibility(index, item), _gameItems.get(), force);
}

void MobileNewGamePopupScript::updateVisibleRows(float containerY) {
    // lastScrollY is the place of the last check, not of the last frame, so slow scrolling adds up
    // until it reaches the distance.
    if (std::fabs(containerY - lastScrollY) < kRecheckDistance) return;
    lastScrollY = containerY;
    if (_gameItemList.empty()) return;
    // Goes up to four rows beyond the furthest one seen, within the list: with 6 as that index, 20
    // rows are checked up to 10 and 8 rows up to 7. Rows that appear raise the limit for the next
    // pass. Starting at 0 lets rows that have left the window be hidden again.
    const int last = std::min(_maxVisibleIndex + 4, static_cast<int>(_gameItemList.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        GameItemScript* item = _gameItemList[static_cast<std::size_t>(i)].get();
        if (item == nullptr) continue;
        updateItemVisibility(i, *item, true);
        // tick skips inactive rows, so without this a returning tournament row would show an old
        // time until the next tick.
        if (item->isVisible) item->updateTournamentTimer();
    }
}

}  // namespace lobby
