#pragma once
// TabletNewGameScreen: the tablet's lobby, made afresh over the match screen on every visit (under
// "Canvas/New Game Layer", named "New Game Screen") and destroyed when it closes. It shows the
// top menu (profile link, bonus-roll and chips counters, shop and settings buttons), the season
// badge with the season button, four game-type tiles (classic, tournaments, chips, single) and
// the player's games side by side. A tile slides its mode screen in over the lobby; a game of the
// list, or a game started from a mode screen, leaves the lobby. The lobby starts nothing itself:
// each of its five hand-offs first closes it and then reaches the match screen, which set them.
//
// Closing fades the lobby out; when the fade ends the lobby and any mode screen it opened are
// destroyed and the caller's onClose runs. A lobby closes once, whatever mix of its close button,
// its hand-offs and the match screen asks for it. The lobby of the run lives in the run's class
// state; Close acts on the lobby shown last and does nothing once it is gone. Main thread only.

#include <functional>

#include "core/game_data.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/tween_handle.h"
#include "lobby/game_list_script.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Text;
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace lobby {

class TabletNewGameScreen : public NewGameScreen {
public:
    using OnOpenDelegate = std::function<void()>;
    using OnCloseDelegate = std::function<void()>;

    static constexpr const char* kName = "New Game Screen";
    static constexpr float kFadeInSecs = 0.5f;
    static constexpr float kFadeOutSecs = 0.3f;
    // Where the two tiles that stay stand when chips games are off.
    static constexpr float kTwoTilesX = 114.5f;
    // The counters' slot for the bonus rolls, at its narrowest.
    static constexpr float kCounterSlot = 59;
    // The settings button keeps this gap to the shop (or promotion) button.
    static constexpr float kSettingsGap = 10;
    // The games list's place (its top edge above the screen's bottom) and its layout.
    static constexpr float kGamesListY = 135;
    static constexpr float kGamesListYShift4 = 18;
    static constexpr float kGamesListOutSize = 40;
    static constexpr int kAvatarSize = 80;

    // The close action of the lobby shown last; without a lobby it logs and does nothing.
    // `if (Close) Close();` reads as for a delegate: it is set once a lobby was made.
    struct CloseAction {
        explicit operator bool() const;
        void operator()() const;
    };
    static constexpr CloseAction Close{};

    // The mode screens the tiles open (set by the lobby's template).
    engine::Template classicTemplate;
    engine::Template chipsTemplate;
    engine::Template tournamentTypesTemplate;
    engine::Template tournamentsTemplate;
    engine::Template singleTemplate;

    // Makes the lobby from `screenTemplate`, wires its close action and hand-offs, fills it and
    // fades it in; onOpen runs once the fade-in has ended. Returns the lobby, or nullptr (logged)
    // without a layer or a template.
    static engine::Node* Show(const engine::Template& screenTemplate, OnLoadGameDelegate onLoadGame,
                              OnMatchGameDelegate onMatchGame,
                              OnMatchChipsGameDelegate onMatchChipsGame,
                              OnMatchSingleGameDelegate onMatchSingleGame,
                              OnOpenShopDelegate onOpenShop, OnOpenDelegate onOpen,
                              OnCloseDelegate onClose);
    // Hands the games to the lobby's list (which sorts them in place); nothing without a lobby.
    static void UpdateGamesList(GameListScript::GameList& games);
    // Rewrites the lobby's counters; nothing without a lobby.
    static void UpdateTopCounters();
    // The lobby while it exists (also while it fades out), or nullptr.
    static TabletNewGameScreen* current();
    static bool IsShown() { return current() != nullptr; }

    // The tiles.
    void ClassicGameTypeClick();
    void TournamentsTypeClick();
    void ChipsTypeClick();
    void FreeTypeClick();
    // The top menu and the season badge.
    void ShopButtonClick();
    void OnSettingsButton();
    void ProfileLinkClick();
    void OnSeasonPassClick();
    // A tap on a row of the games list.
    void OnGameSelect(const core::GameData& gameData);

    void updateTopCounters();
    void UpdateProfileLink();
    void UpdateSeasonPass();
    // The promotion button stands in for the shop button while a promotion runs, with its
    // countdown; then the settings button is placed.
    void UpdateShopButton();
    void EnablePromo1();
    void EnablePromo2();
    void EnablePromo3();
    // The promotion button: the shop, or promotion 2's popup, for the running promotion.
    void OnPromo1Click();
    void updateSettingsButtonPosition();
    bool closing() const { return _closing; }

    // <TabletNewGameScreen classicTemplate=".." chipsTemplate=".." singleTemplate=".."
    //                     tournamentTypesTemplate=".." tournamentsTemplate=".."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    // The component and the handlers of its template ("TabletNewGame.*").
    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "TabletNewGameScreen"; }

private:
    engine::Node* find(const char* path) const;
    void Init();
    void localize();
    void restyle();
    void applyConfigSwitches();
    void InitGamesList();
    void installHandOffs(OnLoadGameDelegate onLoadGame, OnMatchGameDelegate onMatchGame,
                         OnMatchChipsGameDelegate onMatchChipsGame,
                         OnMatchSingleGameDelegate onMatchSingleGame,
                         OnOpenShopDelegate onOpenShop);
    void fadeIn(OnOpenDelegate onOpen);
    void closeOnce(OnCloseDelegate onClose);

    engine::Handle<engine::Node> _shopButton;
    engine::Handle<engine::Node> _settingsButton;
    engine::Handle<engine::Node> _promo1Button;
    engine::Handle<engine::Text> _promo1TimerText;
    double _lastTimerUpdate = -1;  // clock seconds of the last countdown refresh
    engine::Handle<engine::Node> _gamesList;
    engine::Sequence _seasonPulse;
    int _seasonClick = 0;
    bool _closing = false;
};

}  // namespace lobby
