/*
 * Builds the tablet lobby from a template, fills it, and takes it down again through one shared
 * close path. Show stores the lobby's handle and close action in per-app state, starts the
 * fade-in, wraps the caller's callbacks and then runs Init, which fills the parts one after
 * another. Taps reach the member functions through handlers registered by name, and those pass the
 * wrapped callbacks on to the mode screens. Whatever leaves the lobby ends in closeOnce, which
 * fades it and destroys it together with the mode screens. Callbacks that may run later hold a
 * Handle, or ask current(), because the lobby can be gone by then.
 */
#include "lobby/tablet_new_game_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/platform_social.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "lobby/chips_game_screen.h"
#include "lobby/classic_game_screen.h"
#include "lobby/list_row_tap.h"
#include "lobby/single_game_screen.h"
#include "lobby/tournament_types_screen.h"
#include "lobby/tournaments_screen.h"
#include "shop/offers.h"
#include "shop/promo_popups.h"
#include "shop/season_pass.h"
#include "ui/hub.h"
#include "ui/popup_style.h"
#include "ui/popups.h"
#include "ui/profile_link.h"
#include "ui/sound_manager.h"
#include "ui/top_counters.h"

namespace lobby {

namespace U = core::QX::Utils;
using core::Config;

namespace {

// The run's lobby: the one shown last, and its close action (kept after the lobby is gone).
struct LobbyState {
    // A handle and not a pointer: the state outlives the lobby, and current() has to give nullptr
    // once the lobby is destroyed.
    engine::Handle<TabletNewGameScreen> screen;
    std::function<void()> close;
};

// Gives nullptr when no app is running, so callers test the result. Show may skip the test,
// because it has already found its layer through the same app.
LobbyState* state() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<LobbyState>();
}

// The mode screens a lobby may have opened; they go with it.
constexpr const char* kModeScreens[] = {"Classic Game Screen", "Chips Game Screen",
                                        "Tournament Types Screen", "Tournaments Screen",
                                        "Single Game Screen"};

// The tiles, in the order of their texts' keys.
struct Tile {
    // The path is relative to the lobby's root node; title and tip are localization keys, not
    // texts. localize and restyle both walk this table, so a tile added here gets its texts and
    // its title colour without further code.
    const char* path;
    const char* title;
    const char* tip;
};
constexpr Tile kTiles[] = {
    {"Container/Classic Game Type", "newGame_classicGameTitle", "newGame_classicGameTip"},
    {"Container/Tournaments Game Type", "newGame_tournamentsTitle", "newGame_tournamentsTip"},
    {"Container/Chips Game Type", "newGame_chipsGameTitle", "newGame_chipsGameTip"},
    {"Container/Free Game Type", "newGame_freeGameTitle", "newGame_freeGameTip"},
};

constexpr const char* kMenu = "Container/Menu Section";
constexpr const char* kProfileLink = "Container/Menu Section/Profile Link";

bool isQuillmoor() {
    return Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

float widthOf(const engine::Node* node) {
    return node == nullptr ? 0 : node->rect().size().x;
}

engine::Text* textOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->get<engine::Text>();
}

// The shift is added to the present position, so calling it twice moves the node twice. localize
// relies on running once per lobby, from Init.
void moveX(engine::Node* node, float dx) {
    if (node != nullptr && dx != 0) node->rect().setX(node->rect().anchoredPosition().x + dx);
}

// The handlers of the template find the lobby above the object that raised them.
void lobbyHandler(engine::ContentRegistry& registry, const char* name,
                  void (TabletNewGameScreen::*op)()) {
    // The member pointer is captured by value, as the registry keeps the handler after this call
    // returns. An object that raises the handler outside a lobby is ignored.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        if (auto* lobby = source.getInParents<TabletNewGameScreen>()) (lobby->*op)();
    });
}

}  // namespace

// --- The run's lobby.

TabletNewGameScreen::CloseAction::operator bool() const {
    // Stays true after the lobby has been destroyed, since the stored action is not cleared;
    // running it then only logs, because its handle is empty.
    LobbyState* s = state();
    return s != nullptr && static_cast<bool>(s->close);
}

void TabletNewGameScreen::CloseAction::operator()() const {
    LobbyState* s = state();
    if (s == nullptr || !s->close) return;
    // The action may replace itself (a lobby made from a callback): run a copy.
    std::function<void()> close = s->close;
    close();
}

TabletNewGameScreen* TabletNewGameScreen::current() {
    LobbyState* s = state();
    return s == nullptr ? nullptr : s->screen.get();
}

void TabletNewGameScreen::UpdateGamesList(GameListScript::GameList& games) {
    TabletNewGameScreen* lobby = current();
    engine::Node* list = lobby == nullptr ? nullptr : lobby->_gamesList.get();
    // The list node may be missing, or may carry no list script; either way the games are dropped
    // without a message.
    if (auto* script = list == nullptr ? nullptr : list->get<GameListScript>())
        script->updateGameList(games);
}

void TabletNewGameScreen::UpdateTopCounters() {
    if (TabletNewGameScreen* lobby = current()) lobby->updateTopCounters();
}

// --- Content.

void TabletNewGameScreen::fromContent(engine::Node& node, engine::Attributes& a) {
    // The component is added first and its templates are filled from the attributes. An attribute
    // that is not given leaves its template member as it was.
    auto* lobby = node.add<TabletNewGameScreen>();
    engine::Content& content = a.content();
    if (auto file = a.get("classicTemplate")) lobby->classicTemplate = content.templ(*file);
    if (auto file = a.get("chipsTemplate")) lobby->chipsTemplate = content.templ(*file);
    if (auto file = a.get("singleTemplate")) lobby->singleTemplate = content.templ(*file);
    if (auto file = a.get("tournamentTypesTemplate"))
        lobby->tournamentTypesTemplate = content.templ(*file);
    if (auto file = a.get("tournamentsTemplate")) lobby->tournamentsTemplate = content.templ(*file);
}

void TabletNewGameScreen::registerContent(engine::ContentRegistry& registry) {
    // These names are the contract with the lobby's template: renaming one here without the
    // template leaves that button without its handler.
    registry.component("TabletNewGameScreen", fromContent);
    lobbyHandler(registry, "TabletNewGame.ClassicGameTypeClick",
                 &TabletNewGameScreen::ClassicGameTypeClick);
    lobbyHandler(registry, "TabletNewGame.TournamentsTypeClick",
                 &TabletNewGameScreen::TournamentsTypeClick);
    lobbyHandler(registry, "TabletNewGame.ChipsTypeClick", &TabletNewGameScreen::ChipsTypeClick);
    lobbyHandler(registry, "TabletNewGame.FreeTypeClick", &TabletNewGameScreen::FreeTypeClick);
    lobbyHandler(registry, "TabletNewGame.ShopButtonClick", &TabletNewGameScreen::ShopButtonClick);
    lobbyHandler(registry, "TabletNewGame.OnPromo1Click", &TabletNewGameScreen::OnPromo1Click);
    lobbyHandler(registry, "TabletNewGame.OnSettingsButton",
                 &TabletNewGameScreen::OnSettingsButton);
    lobbyHandler(registry, "TabletNewGame.ProfileLinkClick",
                 &TabletNewGameScreen::ProfileLinkClick);
    lobbyHandler(registry, "TabletNewGame.OnSeasonPassClick",
                 &TabletNewGameScreen::OnSeasonPassClick);
}

engine::Node* TabletNewGameScreen::find(const char* path) const {
    return node().find(path);
}

void TabletNewGameScreen::awake() {
    // The handles are looked up once and reused by Init, update and the taps, so this has to run
    // before Init. Paths are relative to the lobby's root.
    _shopButton = find("Container/Menu Section/Shop Button");
    _settingsButton = find("Container/Menu Section/Settings Button");
    _promo1Button = find("Container/Menu Section/Promo1");
    if (engine::Node* timer = find("Container/Menu Section/Promo1/Timer"))
        _promo1TimerText = timer->get<engine::Text>();
    _gamesList = find("Container/Games List");
    // Missing nodes are logged but do not stop the lobby; the code that moves or places them tests
    // for null. The promotion button and its timer are left out of this check.
    if (!_shopButton || !_settingsButton || !_gamesList)
        engine::logError(
            "TabletNewGameScreen: NOT FOUND: the shop or settings button or the "
            "games list below {}",
            node().path());
}

void TabletNewGameScreen::start() {
    applyConfigSwitches();
}

// --- Show and close.

engine::Node* TabletNewGameScreen::Show(const engine::Template& screenTemplate,
                                        OnLoadGameDelegate onLoadGame,
                                        OnMatchGameDelegate onMatchGame,
                                        OnMatchChipsGameDelegate onMatchChipsGame,
                                        OnMatchSingleGameDelegate onMatchSingleGame,
                                        OnOpenShopDelegate onOpenShop, OnOpenDelegate onOpen,
                                        OnCloseDelegate onClose) {
    engine::App* app = engine::App::current();
    // Without an app there is no layer either, so the one test below covers both cases.
    engine::Node* layer = app == nullptr ? nullptr : app->world().find("Canvas/New Game Layer");
    if (layer == nullptr || !screenTemplate.valid()) {
        engine::logError("TabletNewGameScreen.Show: no lobby layer or no template");
        return nullptr;
    }
    engine::Node* made = U::AddFromTemplate(layer, screenTemplate, kName);
    if (made == nullptr) return nullptr;
    auto* lobby = made->get<TabletNewGameScreen>();
    if (lobby == nullptr) {
        engine::logError("TabletNewGameScreen.Show: the template {} has no TabletNewGameScreen",
                         screenTemplate.file());
        // The node is already on the layer at this point, so it is removed again; otherwise a
        // screen without close action or hand-offs would stay over the match.
        U::DestroyObject(made);
        return nullptr;
    }
    U::ScaleAndStretch(made);

    LobbyState& s = *state();
    // Both fields are replaced on every Show, so from here on Close and current() mean this lobby
    // and no earlier one.
    s.screen = engine::Handle<TabletNewGameScreen>(lobby);
    engine::Handle<TabletNewGameScreen> handle(lobby);
    // The action is kept in the state for longer than the lobby lives, hence the handle. The
    // caller's onClose travels inside it, so every way of closing ends in the same callback.
    s.close = [handle, onClose = std::move(onClose)] {
        engine::logInfo("Close NewGameScreen");
        if (TabletNewGameScreen* l = handle.get()) l->closeOnce(onClose);
    };

    // The root turns transparent here and Init fills it later in the same call, so the unfilled
    // template is not seen at full opacity.
    lobby->fadeIn(std::move(onOpen));
    std::vector<engine::Button*> buttons;
    made->collect(buttons);
    // Every button with this name anywhere below the lobby closes it, so the template may hold
    // several. The listener is tied to the lobby and goes through Close, like the hand-offs.
    for (engine::Button* button : buttons)
        if (button->node().name() == "Close Button")
            button->onClick.add(*lobby, [] {
                ui::SoundManager::inst().playClick();
                Close();
            });
    lobby->installHandOffs(std::move(onLoadGame), std::move(onMatchGame),
                           std::move(onMatchChipsGame), std::move(onMatchSingleGame),
                           std::move(onOpenShop));
    // Comes after the hand-offs are set, because Init connects the games list, whose row taps are
    // handled with this lobby.
    lobby->Init();
    return made;
}

void TabletNewGameScreen::fadeIn(OnOpenDelegate onOpen) {
    engine::Node& root = node();
    U::SetAlpha(&root, 0);
    engine::Tweens& tweens = engine::Tweens::of(*this);
    // onOpen is a step of the sequence and not a direct call, so it waits for the whole fade of
    // 0.5 s. An empty onOpen is allowed.
    tweens.sequence(*this)
        .append(tweens.fadeTree(root, 1, kFadeInSecs))
        .appendCallback([onOpen = std::move(onOpen)] {
            if (onOpen) onOpen();
        });
}

void TabletNewGameScreen::installHandOffs(OnLoadGameDelegate onLoadGame,
                                          OnMatchGameDelegate onMatchGame,
                                          OnMatchChipsGameDelegate onMatchChipsGame,
                                          OnMatchSingleGameDelegate onMatchSingleGame,
                                          OnOpenShopDelegate onOpenShop) {
    // Each hand-off leaves the lobby first, so a game started from a mode screen closes the
    // lobby together with the mode screens.
    OnLoadGame = [f = std::move(onLoadGame)](int gameId) {
        // Close only starts the fade and returns, so the caller's function runs at once, while the
        // lobby is still visible. The order seen from outside is therefore: hand-off first, then
        // onClose about 0.3 s later. The other four hand-offs work the same way, and an empty
        // function just closes the lobby.
        Close();
        if (f) f(gameId);
    };
    OnMatchGame = [f = std::move(onMatchGame)](int userId) {
        Close();
        if (f) f(userId);
    };
    OnMatchChipsGame = [f = std::move(onMatchChipsGame)](int betValue) {
        Close();
        if (f) f(betValue);
    };
    OnMatchSingleGame = [f = std::move(onMatchSingleGame)](int betValue, int goal) {
        Close();
        if (f) f(betValue, goal);
    };
    OnOpenShop = [f = std::move(onOpenShop)](const std::string& category) {
        Close();
        if (f) f(category);
    };
}

void TabletNewGameScreen::closeOnce(OnCloseDelegate onClose) {
    // Set before the fade begins, so a second request during the 0.3 s, such as a double tap or a
    // hand-off after the close button, neither starts another fade nor runs onClose twice.
    if (_closing) return;
    _closing = true;
    engine::Node& root = node();
    // One group over the root fades the whole tree and blocks its input together; it is added when
    // the template brings none.
    auto* group = root.get<engine::CanvasGroup>();
    if (group == nullptr) group = root.add<engine::CanvasGroup>();
    // A lobby on its way out takes no more taps.
    group->setInteractable(false);
    engine::Handle<engine::Node> screen(&root);
    engine::Tweens::of(*this)
        .fade(*group, 0, kFadeOutSecs)
        .onComplete([screen, onClose = std::move(onClose)] {
            // This callback belongs to the lobby it destroys: keep what it needs first.
            const OnCloseDelegate closed = onClose;
            engine::Node* lobby = screen.get();
            // The mode screens sit on the popups layer and not below the lobby, so destroying the
            // lobby would leave them behind. Each name is searched until none is found, which
            // covers several screens of one name; the loop depends on DestroyObject taking the
            // node off the layer at once.
            if (engine::App* app = engine::App::current())
                if (engine::Node* popups = app->world().find("Canvas/Popups Layer"))
                    for (const char* name : kModeScreens)
                        while (engine::Node* mode = U::findChild(popups, name))
                            U::DestroyObject(mode);
            U::DestroyObject(lobby);
            if (closed) closed();
        });
}

// --- Filling.

void TabletNewGameScreen::Init() {
    // Order matters for the menu: localize shifts the shop and promotion buttons first, and
    // UpdateShopButton later picks which of them shows and places the settings button beside it.
    localize();
    restyle();
    UpdateProfileLink();
    updateTopCounters();
    UpdateShopButton();
    UpdateSeasonPass();
    InitGamesList();
}

void TabletNewGameScreen::localize() {
    core::Localization* loc = core::Localization::Instance();
    if (loc == nullptr) return;
    // Localization is given full scene paths, so the lobby's own path goes in front of the
    // relative ones.
    const std::string path = node().path() + "/" + kMenu;
    loc->localizeButton(path + "/Shop Button", "topMenu_shop", true);
    loc->localizeText(path + "/Promo1/Title", "promo_title", true);
    // Some languages need the buttons a little further along.
    moveX(_shopButton.get(), static_cast<float>(core::Loc::intValue("topMenu_shop_shiftX")));
    moveX(_promo1Button.get(), static_cast<float>(core::Loc::intValue("topMenu_promo_shiftX")));
    // Has to follow the two shifts above, because the settings button is measured from its
    // neighbour's new position.
    updateSettingsButtonPosition();
    for (const Tile& tile : kTiles) {
        const std::string at = node().path() + "/" + tile.path;
        loc->localizeText(at + "/Title", tile.title, true);
        loc->localizeText(at + "/Tip", tile.tip, true);
    }
}

void TabletNewGameScreen::restyle() {
    const core::ReskinVersion edition = Config::ReskinVersion();
    // Blue is the look the template already has, so nothing is changed for it.
    if (edition == core::ReskinVersion::Blue) return;
    engine::Node& root = node();
    using ui::popup_style::tint;
    const std::string menu = std::string(kMenu) + "/";
    const std::string link = std::string(kProfileLink) + "/";
    if (engine::Node* purple = root.find(menu + "Purple Thing"))
        if (auto* image = purple->get<engine::Image>()) image->setEnabled(false);
    tint(root, menu + "Br Amount", Config::TopMenuBrAndChipsColor);
    tint(root, menu + "Ch Amount", Config::TopMenuBrAndChipsColor);
    tint(root, link + "Full Name", Config::TopMenuTextColor);
    tint(root, link + "Player Level", Config::YellowColor);
    tint(root, link + "Player Level/Player Exp", Config::BrightGreenColor);
    for (const char* part : {"Icon", "Title", "Timer"})
        tint(root, menu + "Promo1/" + part, Config::PromoButtonColor);
    tint(root, menu + "Shop Button/Icon", Config::TopMenuIcoColor);
    tint(root, menu + "Settings Button/Icon", Config::TopMenuIcoColor);
    tint(root, menu + "Shop Button/Text", Config::TopMenuTextColor);
    for (const Tile& tile : kTiles)
        tint(root, std::string(tile.path) + "/Title", Config::LightYellowColor);
    tint(root, "Container/Season Pass Button/Text", Config::CommonTextColor);
    // Green shares the tints above and differs only in the menu background. Any edition that gets
    // past this return also receives the Quillmoor text styles, so a new edition needs its own
    // branch here.
    if (edition == core::ReskinVersion::Green) {
        tint(root, "Top Menu Background", Config::MenuBkgColor);
        return;
    }
    using ui::popup_style::quillmoorText;
    quillmoorText(root, menu + "Br Amount", 0, true);
    quillmoorText(root, menu + "Ch Amount", 0, true);
    quillmoorText(root, link + "Full Name", 2, true);
    quillmoorText(root, link + "Player Level", 4, true);
    quillmoorText(root, link + "Player Level/Player Exp", 4, true);
    quillmoorText(root, menu + "Promo1/Timer", 5, true);
}

void TabletNewGameScreen::applyConfigSwitches() {
    // Chips and chips games are separate switches: the first hides only the counter, the second
    // only the tiles. With chips games off, two tiles remain and close the gap, tournaments at x =
    // -114.5 and classic at x = 114.5.
    if (!Config::IsChipsEnabled()) {
        U::setActive(find("Container/Menu Section/Ch Amount"), false);
        U::setActive(find("Container/Menu Section/Ch Icon"), false);
    }
    if (!Config::IsChipsGamesEnabled()) {
        U::setActive(find("Container/Chips Game Type"), false);
        U::setActive(find("Container/Free Game Type"), false);
        if (engine::Node* tournaments = find("Container/Tournaments Game Type"))
            tournaments->rect().setX(-kTwoTilesX);
        if (engine::Node* classic = find("Container/Classic Game Type"))
            classic->rect().setX(kTwoTilesX);
    }
}

void TabletNewGameScreen::UpdateProfileLink() {
    engine::Node* link = find(kProfileLink);
    if (link == nullptr) return;
    ui::ProfileLink::Update(*link, *this, {!isQuillmoor(), kAvatarSize});
    // The level's box fits its text, so that the experience follows it at once.
    engine::Node* level = link->find("Player Level");
    // Must come after ProfileLink::Update, since preferredWidth measures the text the box holds at
    // this moment. Only the width changes; the height is kept.
    if (engine::Text* text = textOf(level))
        level->rect().setSize({text->preferredWidth(), level->rect().size().y});
}

void TabletNewGameScreen::updateTopCounters() {
    engine::Node* menu = find(kMenu);
    if (menu == nullptr) return;
    ui::TopCounters counters(*menu);
    counters.write();
    const float width = widthOf(menu);
    // Centres the counters in the menu. With a menu 1000 wide and counters 300 wide, x is 500 -
    // 150 = 350. The texts are written first so that the width is taken from the new numbers.
    counters.place(width / 2 - counters.width(kCounterSlot) / 2, kCounterSlot);
}

namespace {

// Swaps the two buttons and sets the countdown, but does not touch the settings button;
// UpdateShopButton places that afterwards.
void showPromo(engine::Node* shopButton, engine::Node* promoButton, engine::Text* timer,
               const std::string& timeLeft) {
    U::setActive(shopButton, false);
    U::setActive(promoButton, true);
    if (timer != nullptr) timer->setText(timeLeft);
}

}  // namespace

void TabletNewGameScreen::UpdateShopButton() {
    U::setActive(_promo1Button.get(), false);
    if (std::optional<std::string> left = shop::RunningPromotionTime())
        showPromo(_shopButton.get(), _promo1Button.get(), _promo1TimerText.get(), *left);
    updateSettingsButtonPosition();
}

// Unlike UpdateShopButton, this and the next two do not ask whether a promotion is running: they
// show the button with the time text of their own popup.
void TabletNewGameScreen::EnablePromo1() {
    showPromo(_shopButton.get(), _promo1Button.get(), _promo1TimerText.get(),
              shop::Promo1PopupScript::GetTimeString());
}
void TabletNewGameScreen::EnablePromo2() {
    showPromo(_shopButton.get(), _promo1Button.get(), _promo1TimerText.get(),
              shop::Promo2PopupScript::GetTimeString());
}
void TabletNewGameScreen::EnablePromo3() {
    showPromo(_shopButton.get(), _promo1Button.get(), _promo1TimerText.get(),
              shop::Promo3PopupScript::GetTimeString());
}

void TabletNewGameScreen::update(float) {
    engine::App* app = engine::App::current();
    double now = app == nullptr ? 0 : app->clock().unscaledTime();
    // Limits the refresh to once a second: after one at 12.0, a frame at 12.9 is skipped and one
    // at 13.0 writes again. The start value of -1 lets the very first frame through. Unscaled time
    // keeps the countdown independent of the game's time scale.
    if (_lastTimerUpdate >= 0 && now - _lastTimerUpdate < 1) return;
    _lastTimerUpdate = now;
    // Only the text is refreshed here; which button shows is not decided again.
    if (std::optional<std::string> left = shop::RunningPromotionTime(); left && _promo1TimerText)
        _promo1TimerText->setText(*left);
}

void TabletNewGameScreen::OnPromo1Click() {
    ui::SoundManager::inst().playClick();
    const core::Profile* profile = core::Profile::Instance();
    // Rolls and chips are noted before the popup opens, so that its callback can tell whether
    // something was bought.
    int rolls = profile == nullptr ? 0 : profile->CountPowerUp("bonus_roll");
    std::int64_t chips = profile == nullptr ? 0 : profile->chips;
    ui::Hub* hub = ui::Hub::current();
    if (hub == nullptr) return;
    int running = shop::RunningPromotion();
    // Promotions 1 and 3 lead to the shop, 2 has its own popup, and any other value, such as none
    // running, does nothing.
    if (running == 1 || running == 3) {
        ShopButtonClick();
        return;
    }
    if (running != 2) return;
    engine::Handle<TabletNewGameScreen> self(this);
    ui::Popups::Add(hub->promotion2Template(), nullptr, [self, rolls, chips] {
        const core::Profile* p = core::Profile::Instance();
        // A purchase is recognised by a rise in either balance. With 3 rolls before and 3 after,
        // and chips unchanged, the shop is offered next; with 8 rolls after, only the counters are
        // rewritten.
        bool bought = p != nullptr && (p->CountPowerUp("bonus_roll") > rolls || p->chips > chips);
        if (!bought && self) self->ShopButtonClick();
        UpdateTopCounters();
    });
}

void TabletNewGameScreen::updateSettingsButtonPosition() {
    engine::logInfo("TabletNewGameScreen updateSettingsButtonPosition");
    engine::Node* settings = _settingsButton.get();
    engine::Node* beside = nullptr;
    // The shop button wins when it is active, and the promotion button counts only when the shop
    // is hidden. With neither active, the settings button stays where it is.
    if (engine::Node* shop = _shopButton.get(); shop != nullptr && shop->activeSelf()) {
        engine::logInfo("_shopButton.activeSelf");
        beside = shop;
    } else if (engine::Node* promo = _promo1Button.get(); promo != nullptr && promo->activeSelf()) {
        engine::logInfo("_promo1Button.activeSelf");
        beside = promo;
    }
    if (settings == nullptr || beside == nullptr) return;
    // Works leftwards from the neighbour: at x = -20 and 60 wide, the settings button goes to -20
    // - 60 - 10 = -90.
    settings->rect().setX(beside->rect().anchoredPosition().x - widthOf(beside) - kSettingsGap);
}

// Runs from Init and again after the season rewards, so each step has to bear repeating: the
// listener is replaced, the old pulse is stopped and the glow is reset.
void TabletNewGameScreen::UpdateSeasonPass() {
    engine::Node* badge = find("Container/Season Pass");
    auto* progress = badge == nullptr ? nullptr : badge->get<shop::SeasonPassProgressScript>();
    const core::Profile* profile = core::Profile::Instance();
    if (progress != nullptr && profile != nullptr) {
        // Filled again after the season rewards: one listener still.
        progress->OnClick.remove(_seasonClick);
        _seasonClick = progress->OnClick.add(*this, [this] { OnSeasonPassClick(); });
        // The shown level is one above the stored one, so a stored 0 appears as 1.
        progress->SetLevel(profile->SeasonLevel() + 1);
        progress->SetProgress(profile->SeasonLevelStars(), 0);
    }
    if (engine::Text* text = textOf(find("Container/Season Pass Button/Text"))) {
        const core::Platform* platform = core::Platform::Detected();
        const std::string number = std::to_string(platform ? platform->GetSeasonNumber() : 0);
        text->setText(U::FormatPattern(core::Loc::str("season_title", true), {number}));
    }
    engine::Node* active = find("Container/Season Pass Button/Active");
    // The pulse loops forever, so it is stopped before anything else. Otherwise a second call
    // would run two fades on one image, or keep one going after the last reward was taken.
    _seasonPulse.kill();
    const bool available = profile != nullptr && profile->IsSeasonRewardAvailable();
    U::setActive(active, available);
    auto* glow = active == nullptr ? nullptr : active->get<engine::Image>();
    if (!available || glow == nullptr) return;
    // A pulse that was just killed may have left the glow half faded, so the new one starts from
    // full.
    glow->setFadeAlpha(1);
    engine::Tweens& tweens = engine::Tweens::of(*this);
    // One round takes 0.7 + 0.7 + 0.5 = 1.9 s and ends at the full alpha it began with, so the
    // loop repeats without a jump.
    _seasonPulse = tweens.sequence(*active)
                       .append(tweens.fade(*glow, 0.5f, 0.7f))
                       .append(tweens.fade(*glow, 1, 0.7f))
                       .appendInterval(0.5f)
                       .loops(-1);
}

void TabletNewGameScreen::InitGamesList() {
    engine::Node* list = _gamesList.get();
    auto* script = list == nullptr ? nullptr : list->get<GameListScript>();
    if (script == nullptr) return;
    script->Init(true);
    engine::Handle<TabletNewGameScreen> self(this);
    // Set before the platform check below, so rows can be tapped even when no platform is detected
    // and the template's layout stays in use.
    script->onSelectGame = [self](const core::GameData& row) {
        if (TabletNewGameScreen* lobby = self.get()) lobby->OnGameSelect(row);
    };
    const core::Platform* platform = core::Platform::Detected();
    if (platform == nullptr) return;
    list->rect().setY(kGamesListY);
    // Only the height comes from the platform; the width set in the template is kept.
    list->rect().setSizeDelta({list->rect().sizeDelta().x, platform->gameList_height});
    script->yShift = platform->gameList_yShift;
    script->yShift2 = 0;
    script->yShift3 = 0;
    script->yShift4 = kGamesListYShift4;
    script->ITEM_WIDTH = platform->gameList_itemWidth;
    script->itemsPageSize = platform->gameList_itemsPageSize;
    // The same value as the page size, so the limit on games equals one page.
    script->maxGamesToShow = platform->gameList_itemsPageSize;
    script->outSize = kGamesListOutSize;
}

// --- Taps.

void TabletNewGameScreen::OnGameSelect(const core::GameData& gameData) {
    OnListRowTap(gameData, *this);
}

void TabletNewGameScreen::ClassicGameTypeClick() {
    ui::SoundManager::inst().playClick();
    engine::Handle<TabletNewGameScreen> self(this);
    // The mode screen gets the match hand-off, so a game started there also closes the lobby. The
    // last callback refreshes the profile link if the lobby still exists.
    ClassicGameScreen::Show(classicTemplate, &node(), OnMatchGame, [self] {
        if (TabletNewGameScreen* lobby = self.get()) lobby->UpdateProfileLink();
    });
}

void TabletNewGameScreen::TournamentsTypeClick() {
    ui::SoundManager::inst().playClick();
    // Without chips there are only the classic tournaments: no chooser.
    if (Config::IsChipsEnabled())
        TournamentTypesScreen::Show(tournamentTypesTemplate, &node(), OnLoadGame, OnOpenShop);
    else
        TournamentsScreen::Show(tournamentsTemplate, &node(), TournamentsScreen::kClassic,
                                OnLoadGame, OnOpenShop);
}

void TabletNewGameScreen::ChipsTypeClick() {
    ui::SoundManager::inst().playClick();
    ChipsGameScreen::Show(chipsTemplate, &node(), OnMatchChipsGame, OnOpenShop);
}

void TabletNewGameScreen::FreeTypeClick() {
    ui::SoundManager::inst().playClick();
    SingleGameScreen::Show(singleTemplate, &node(), OnMatchSingleGame, OnOpenShop);
}

void TabletNewGameScreen::ShopButtonClick() {
    ui::SoundManager::inst().playClick();
    ui::Hub* hub = ui::Hub::current();
    if (hub == nullptr) return;
    // Opens over the lobby, which stays; the OnOpenShop hand-off, by contrast, closes the lobby
    // first. The callback rewrites the counters, as the shop may have changed the balances.
    hub->showShopOver("bonus_rolls", &node(), [self = engine::Handle<TabletNewGameScreen>(this)] {
        if (TabletNewGameScreen* lobby = self.get()) lobby->updateTopCounters();
    });
}

void TabletNewGameScreen::OnSettingsButton() {
    ui::SoundManager::inst().playClick();
    if (ui::Hub* hub = ui::Hub::current()) hub->showSettings();
}

void TabletNewGameScreen::ProfileLinkClick() {
    ui::Hub* hub = ui::Hub::current();
    if (hub == nullptr) return;
    ui::SoundManager::inst().playClick();
    engine::Handle<TabletNewGameScreen> self(this);
    // The profile can change while it is open, so the link is filled again from the callback,
    // provided the lobby is still there.
    hub->showPlayerProfile(&node(), [self] {
        if (TabletNewGameScreen* lobby = self.get()) lobby->UpdateProfileLink();
    });
}

void TabletNewGameScreen::OnSeasonPassClick() {
    ui::SoundManager::inst().playClick();
    // The callback captures nothing and asks current() when it runs, so it updates whichever lobby
    // exists then, or none. Taking rewards can change the balances and whether another reward
    // waits, hence both updates.
    ui::Popups::ShowSeasonRewardsPopup([] {
        UpdateTopCounters();
        if (TabletNewGameScreen* lobby = current()) lobby->UpdateSeasonPass();
    });
}

}  // namespace lobby
