#pragma once
// GameField: the controller of the match screen and the hub of the client. One lives on the
// object "Main Camera" of the phone or the tablet scene, for as long as that scene. It runs the
// start-up chain (configuration, sign-in, profile, games list), loads the game on the screen,
// carries the player's turn to the server and back, polls the rival's moves, fetches results,
// keeps the games list and starts new games. Every screen reaches it through getInstance().
//
// The members are grouped as the files that define them:
//   game_field.cpp             construction, lookup, the frame loop, pause and resume, the hub
//   game_field_startup.cpp     the start-up chain
//   game_field_layout.cpp      safe areas, the strip's geometry, static texts, top counters
//   game_field_reskin.cpp      the edition's restyle of the screen
//   game_field_load.cpp        loading and showing a game, polling the game on the screen
//   game_field_turn.cpp        holding, rolling, choosing and writing a category
//   game_field_result.cpp      game results and the statistics mirror
//   game_field_invitations.cpp answering an invitation, asking for a rematch, profile cards
//   game_field_board.cpp       the score board: cells, previews, sums, names, stars, progress
//   game_field_dice.cpp        dice, their animations, the roll and play buttons
//   game_field_widgets.cpp     the info strip, level and experience, the game timer
//   game_field_games.cpp       the games list and friend suggestions
//   game_field_matchmaking.cpp new games: matchmaking, chips waiting, single games
//   game_field_lobby.cpp       opening the lobbies and carrying out what they ask for
//   game_field_powerups.cpp    the fifth roll, the turn reset and the roll for a video
//   game_field_tutorial.cpp    the first-game tutorial and the tip to start another game
//   game_field_video_bot.cpp   the promotional demo's scripted performance
//   game_field_tests.cpp       test popups with canned parameters
//
// Every server answer is checked against the game it was sent for: an answer that arrives after
// another game was opened changes nothing on the screen. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time_nullable.h"
#include "core/game.h"
#include "core/game_data.h"
#include "core/game_people.h"
#include "core/server_request.h"
#include "core/server_response.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/geometry.h"
#include "engine/json.h"
#include "engine/routine.h"
#include "engine/scheduler.h"
#include "engine/tween_handle.h"
#include "match/stopwatch.h"
#include "ui/hub.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace lobby {
class GameListScript;
}

namespace match {

class TutorialScript;

class GameField : public engine::Component, public ui::Hub {
public:
    using SimpleCallback = std::function<void()>;
    using GetConfigCallback = std::function<void()>;
    using ConfigDownloadCallback = std::function<void(const std::string& text)>;
    using GetUserInfoCallback = std::function<void()>;
    using SendSocialInfoCallback = std::function<void()>;
    using GetProfileCallback = std::function<void()>;
    using LoadGameCallback = std::function<void(bool showLoadingIndicator)>;
    using GetGameResultCallback = std::function<void()>;
    using TournamentResultCloseDelegate = std::function<void()>;
    using WaitCallback = std::function<void()>;
    using GetGamesListCallback = std::function<void(const engine::Json& games)>;
    using FriendsSuggestionsDelegate = std::function<void(std::vector<core::Friend>)>;
    using MatchChipsGameDelegate = std::function<void()>;
    using GameList = std::vector<std::shared_ptr<core::GameData>>;

    static constexpr const char* IsAnalyticsOldUserProcessedKey = "IsAnalyticsOldUserProcessed";
    // The one-second screen tick and the VIP status interval.
    static constexpr double TICK_SECS = 1.0;
    static constexpr std::int64_t VIP_CHECK_SECS = 15 * 60;

    // The controller of the loaded phone or tablet scene: the GameField of the object named
    // "Main Camera", looked up on every call; nullptr in the first scene.
    static GameField* getInstance();

    // --- Match state.
    int gameId = 1;
    std::shared_ptr<core::Game> game;
    std::vector<bool> diceState = std::vector<bool>(5, false);
    std::vector<engine::Handle<engine::Node>> diceList;
    std::vector<std::string> diceSprite;  // face sprites, face 1 first
    std::vector<std::string> cellNames = {
        "upper_1s",       "upper_2s",  "upper_3s",  "upper_4s",   "upper_5s",
        "upper_6s",       "3_of_kind", "4_of_kind", "full_house", "small_straight",
        "large_straight", "5_of_kind", "chance"};
    std::vector<std::string> upperNames = {"upper_1s", "upper_2s", "upper_3s",
                                           "upper_4s", "upper_5s", "upper_6s"};
    std::vector<std::string> lowerNames = {"3_of_kind",      "4_of_kind",      "full_house",
                                           "small_straight", "large_straight", "5_of_kind",
                                           "chance"};
    engine::Handle<engine::Node> selectedCell;
    GameList gamesList;

    // --- Polling clocks.
    Stopwatch fullUpdateTimer;
    Stopwatch activeUpdateTimer;
    Stopwatch currentGameUpdateTimer;

    // --- Layout.
    engine::Handle<engine::Node> gameField;
    float uiSafeTop = 0;
    float uiSafeBottom = 0;

    // --- Editor-set pictures and demo settings (the switch: "isVideoBotEnabled" in content).
    std::string die1 = "die_1", die2 = "die_2", die3 = "die_3", die4 = "die_4", die5 = "die_5",
                die6 = "die_6";
    std::string BriselFont;  // the Quillmoor edition's font family
    bool isVideoBot_3x2 = false;
    float videoBot_timeScale = 1.5f;
    int VideoBotGameId_Vantor = 22222125;
    int VideoBotGameId_Straight = 22222126;
    float videoBotVerticalNormalizedPosition = 0.09f;
    bool isVideoBotEnabled() const { return _isVideoBotEnabled; }

    // --- Templates of the screens and popups that the hub hands out.
    ui::PopupTemplates popupTemplates;
    engine::Template settingsTemplate, qmSettingsTemplate;
    engine::Template ratePopupTemplate, qmRatePopupTemplate;
    engine::Template powerupPopupTemplate, qmPowerupPopupTemplate;
    engine::Template tournamentGameResultPopupTemplate;
    engine::Template tutorialTemplate;
    engine::Template newGamePopupTemplate, qmNewGamePopupTemplate;
    engine::Template tournamentsScreenTemplate;
    engine::Template profileScreenTemplate;
    engine::Template shopTemplate;
    // The offers' popups.
    engine::Template promo1PopupTemplate, promo2PopupTemplate, promo3PopupTemplate;
    // Read by nothing: the video popups wait for an opener.
    engine::Template videoOfferPopup, videoRewardPopup;

    // ui::Hub.
    const ui::PopupTemplates& templates() const override { return popupTemplates; }
    std::string editionFont() const override;
    float safeTop() const override { return uiSafeTop; }
    float safeBottom() const override { return uiSafeBottom; }
    GameList* games() override { return &gamesList; }
    void showShop(const std::string& category) override { ShowShop(category); }
    void showShopOver(const std::string& tab, engine::Node* toHide,
                      std::function<void()> onClosing) override;
    void updateTopCounters() override { UpdateTopCounters(); }
    engine::Template promotion2Template() const override { return promo2PopupTemplate; }
    void showSettings() override { OnSettingsButton(); }
    void showPlayerProfile(engine::Node* toHide, std::function<void()> onClosed) override;
    bool isSingleGameActive() const override { return IsSingleGameActive(); }
    void invitationSent(int playerId, const std::string& socialId,
                        const std::string& token) override;

    // --- Start-up chain.
    static void MarkOldUserFromPreferences();
    void Initialize(bool forceReload);
    void GetConfig(GetConfigCallback callback);
    engine::Routine downloadConfig(ConfigDownloadCallback callback);
    bool CheckIfNeedUpdate();
    void GetUserInfo(GetUserInfoCallback callback);
    void GetSessionAndUpdateProfile(bool forceReloadProfile, SimpleCallback callback);
    void SendSocialInfo(SendSocialInfoCallback callback);
    void GetProfile(GetProfileCallback callback);

    // --- Frame loop and background sync.
    void RestartAllUpdateTimers();
    void CheckVipStatus(bool force);
    void UpdateChatCounter();
    void SetChatCounter(int value);

    // --- Layout and chrome.
    void processResolution();
    void calcSafeAreas();
    void processSafeAreas(engine::Node* obj, bool processBottom);
    void updateSettingsButtonPosition();
    void ClearGameField();
    void localizeUI();
    void OnSettingsButton();
    void onClickSomewhereInGameField();
    void OnFullscreen();
    bool isGameFieldActive() const;
    void Reskin();
    void AlignTopCounters();
    void UpdateTopCounters();
    void UpdateNewGameScreenTopCounters() {}

    // --- Loading and showing a game; polling it.
    void LoadGame(int gameId, LoadGameCallback callback, bool showLoadingIndicator);
    void OnLoadGame(bool showLoadingIndicator);
    void UpdateGame();
    void RefreshCurrentGameIfNeeded();
    void CheckGameStatus();

    // --- The turn.
    void DieClick(engine::Node& die);
    void toggleDieByIndex(int index, bool v);
    void UnselectAllDice();
    void RollButtonClick();
    void MakeRoll(bool forVideo);
    std::vector<int> getDiceToRollIndices() const;
    std::vector<int> getTargetDiceValues() const;
    void CellClick(engine::Node* cell);
    static std::string getCellName(const engine::Node* cell);
    std::optional<std::string> getSelectedCellName() const;
    static bool cellsHave5OfKind(const core::Game::CellMap& cells);
    void UpdateSomeCell(const std::string& id, const core::Game::CellMap& cells, bool isPreview);
    void Submit();
    void FixCell(engine::Node* cell, int score, int bonus, bool fix);
    void SetPowerupEnabled(std::string_view path, bool enabled);

    // --- Results and the statistics mirror.
    void GetGameResult(int gameId, GetGameResultCallback callback);
    static void CountGameResult(int type, int result, int score, int chips);
    static void CountMaxInTournaments(const std::string& subType, int score);
    static void CountRolls(int type, const std::string& subType);
    static void Count5OfKind(int type, const std::string& subType);
    void ShowResultPopup(int result, int exp, int chips, int expBonus, int chipsBonus, int stars,
                         bool timeout, bool levelup);
    void ShowSingleResultPopup(int result, int exp, int chips, int expBonus, int chipsBonus,
                               int stars, int goal, bool levelup);
    void ShowTournamentResultPopup(int rank, int score, int exp, int expBonus, int stars,
                                   const engine::Json& games, bool levelup,
                                   TournamentResultCloseDelegate onClose);
    void showLevelup(int level, SimpleCallback onClose);
    void OnRematch();
    void ProcessInvitation(bool accept);
    // The profile card of the player, or of the rival (none in a solo game).
    void OnPlayerNameClick(bool isRival);

    // --- Score board.
    void SetCellLastMove(const std::string& cellName, std::string_view type);
    void UpdateCell(const std::string& cellName, bool isSingle, bool isRival, bool showScore,
                    bool hideBkg, int score, int bonus, bool animate, bool isPreview);
    void UpdateAllCells();
    void UpdateScore();
    void AlignScoreFields();
    void UpdateNames();
    void UpdateStars();
    void UpdateMovesProgress();

    // --- Dice and the turn buttons.
    void UpdateDice(bool forRoll, bool animate, SimpleCallback callback);
    void showEffect(const std::string& effectName, SimpleCallback invokeCallback);
    void SendDiceFlyingTo(const std::string& cellName, SimpleCallback callback);
    void ScrollFieldTo(const std::string& cellName, SimpleCallback action);
    engine::Vec2 getDieTargetPos(engine::Node* die, engine::Node* cellObj) const;
    void UpdateRollButton(bool showProgress);
    void UpdatePlayButton();

    // --- Info strip, level line, timer.
    void UpdateInfoSection(bool fade);
    void UpdateLvlAndExp();
    void UpdateGameTimer();

    // --- Games list and friend suggestions.
    void GetGamesList(GetGamesListCallback callback);
    void OnGetGames(const engine::Json& games);
    void PrepareGamesList(const engine::Json& games, SimpleCallback callback);
    void CountGames();
    void CleanUpGamesList(SimpleCallback callback);
    void RefreshGames();
    void RefreshActiveGames();
    void UpdateGameDataInList(const core::Game& game);
    void UpdateGamesList();
    void UpdateGameListVisible();
    void FindAndLoadActiveGame(GameList games);
    void RegenerateSuggestions();
    int getActiveGameCount() const;
    void GetFriendsSuggestions(FriendsSuggestionsDelegate callback);
    static core::Friend* findFriendInInviteTimeListByIds(int userId, const std::string& socialId,
                                                         const std::string& token);
    static void updateInviteTime(int playerId, const std::string& socialId,
                                 const std::string& token);
    static void removeFriendsByRecentInvites(std::vector<core::Friend>& friends);
    static std::map<std::string, core::RivalInfo>& GamesCount();
    void OnGameSelect(const core::GameData& row);

    // --- New games.
    void NewGameClick(bool automatic);
    void ShowFacebookAlert(SimpleCallback continuation);
    void ShowNewGamePopup(bool automatic);
    void ShowNewGamePopupMobile(const std::string& panel, bool automatic);
    void ShowNewGamePopupTablet(bool automatic);
    void updateVerticalGameList();
    void RestoreGameListIfNeeded();
    void hideGameListAnimatedForNewGameScreen();
    void MatchGame(int friendId);
    void MatchChipsGame(int bet, MatchChipsGameDelegate onClose);
    void WaitForChipsGame(int gameId);
    void ShowWaiting();
    void StartPollingForChipsGame(MatchChipsGameDelegate onClose);
    void StartSingleGame(int bet, int goal);
    void OnTournamentsClick(const std::string& type);
    void OnTournamentsBtnInGameClick();
    static bool IsTournamentGameActive(const std::string& tournamentId);
    static bool IsSingleGameActive();

    // --- Power-ups and the roll for a video.
    void FifthRollClick();
    void ResetTurnClick();
    void WatchVideoForBr();
    // Runs `callback` once, `time` seconds of the run's clock from now, while this controller
    // lives.
    void waitForSeconds(float time, WaitCallback callback);

    // --- The first-game tutorial.
    void UpdateTutorial();
    void HideTutorial();
    bool isTutorial() const override;
    void onTutotialFinished();
    void ShowStartAnotherGameIfNeeded(bool* shown);
    // The overlay while it exists (tests).
    TutorialScript* tutorial() const { return _tutorial.get(); }

    // --- Offers and prompts (game_field_offers.cpp).
    // Files the move answer's offer and queues its popup; true when a promotion was queued.
    bool ShowOfferIfAvailable(const engine::Json& response);
    // Tablets: the promo button with the offer's time left in place of the shop button.
    void EnablePromo1();
    void EnablePromo2();
    void EnablePromo3();
    // The shop button: on phones the running "action2" offer first, else the shop on `items`.
    void ShopClick(const std::string& items);
    void ShowShop(const std::string& tab);
    void OnPromo1Click();
    void OnSeasonPassClick();
    void ShowVipOffer(const std::string& id);
    void ShowStarterPack(SimpleCallback OnPackClose);
    // The pending daily-bonus and VIP-bonus notices, once each.
    void CheckAndShowDailyBonus();
    // Queues the rate popup unless the player has rated; true when queued.
    bool ShowRatePopup();

    // --- The promotional demo (game_field_video_bot.cpp). With the content's demo switch on, a
    // loaded demo game starts a scripted performance: a finger taps the controls and each tap
    // runs the handler a real tap would.
    void startVideoBot_vantor();
    void startVideoBot_straight();
    void startVideoBot_menu();
    void startVideoBot_showFinalScreen();
    // Heard by the developers' tools: each tap of the demo's finger as its handler runs, with the
    // object tapped.
    std::function<void(engine::Node& target)> onVideoBotTap;

    // --- Test popups with canned parameters, for test scenes and the developers' tools
    // (game_field_tests.cpp); nothing in the game calls them.
    void TestRatePopup();
    void TestTournamentResultPopup();
    void TestSingleResultPopup(int result);
    void showInputTest();
    void TestPopups() {}
    engine::Template inputTestTemplate;

    // Content: the tag "GameField" and the handlers "GameField.RollButtonClick" and the like.
    static void registerContent(engine::ContentRegistry& registry);
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    // engine::Component.
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onPause(bool paused) override;
    const char* typeName() const override { return "GameField"; }

    // Sends a command through the request queue; `onAnswer` runs with the answer (a refused one
    // when the body was not an answer at all) while this controller lives.
    void send(std::string command, core::net::Parameters parameters,
              std::function<void(const core::net::ServerResponse&)> onAnswer = {});
    // Whether the game on the screen is still the one with this id (an answer's guard).
    bool isShowing(int id) const { return game != nullptr && game->id == id; }
    // A tournament or single game: the player plays alone against a goal or a table.
    static bool isSolo(const core::Game& game) {
        return game.type == core::Game::GAME_TYPE_TORUNAMENT ||
               game.type == core::Game::GAME_TYPE_SINGLE;
    }
    // Looks up an object of the match screen by path; nullptr when absent or inactive.
    engine::Node* find(std::string_view path) const;
    bool isPhone() const;

    // State read by the widgets and tests.
    bool isGameLoading() const { return _isGameLoading; }
    bool isRollInProgress() const { return _isRollInProgress; }

private:
    // The tablet's promo button with `timeLeft`, and its countdown on the one-second tick.
    void enablePromo(const std::string& timeLeft);
    void updatePromoTimer();

    // Tests of the screen's parts run the first-frame lookup on scenes of their own.
    friend struct GameFieldTestAccess;

    // Match state.
    bool _isGameLoading = false;
    bool _isRollInProgress = false;
    bool _justShownVideo = false;
    int _watchingVideoForGameId = -1;
    unsigned _loadSerial = 0;  // counts the loads asked for; only the last one's answer counts

    // Polling, clocks and start-up state.
    Stopwatch _timer;
    std::int64_t _lastChatUpDateTime = 0;  // Unix seconds
    std::int64_t _lastVipStatusCheck = 0;  // Unix seconds
    bool _isLoadConfigPaused = false;
    bool _isFullscreen = false;
    bool _topCountersAligned = false;
    bool _isVideoBotEnabled = false;

    // Objects found on the first frame.
    engine::Handle<engine::Node> _rollButton, _playButton, _effectsObj, _vantorEffect,
        _straightEffect, _forVideoFinalScreen, _particleStar, _videoFinger, _buyBrButton,
        _videoForBrButton, _resetTurnButton, _fifthRollButton, _shopButton, _promo1Button,
        _playerInfo, _rivalInfo, _forfeitButton, _gameTimer, _chatBtn, _infoSection, _diceSection,
        _tableBorder, _fiveOfKindStarNormal, _fiveOfKindStarActive, _largeStraightStarNormal,
        _largeStraightStarActive, _fiveOfKindStarRT, _largeStraightStarRT;
    engine::Handle<engine::Text> _promo1TimerText, _fpsCounter;

    // The phone lobby's slide over the match screen.
    engine::Sequence _lobbySlide;
    // Puts the match screen back at once in place of the phone lobby.
    void restoreFromLobby();
    // The match screen's games strip, or nullptr while it is hidden or absent.
    lobby::GameListScript* gamesStrip() const;

    // The demo: starts a script when the loaded game is a demo game chosen afresh; the game whose
    // script started last; the score table's scroll target.
    void startVideoBotIfDemoGame();
    int _videoBotGameId = -1;
    float videoBotScrollTarget() const;

    // The chips matchmaking poll.
    engine::RoutineHandle _matchGameChipsRoutine;
    // What a successful cancel of the chips wait leads to: the new-game flow when the wait was
    // resumed at start, with no game behind it; nothing otherwise.
    SimpleCallback _onChipsWaitCancelled;

    // The tutorial overlay: the one that exists, else a new one under "Canvas"; nullptr without
    // its template.
    TutorialScript* makeTutorial();
    engine::Handle<TutorialScript> _tutorial;
    bool _isTutorialFinished = false;

    // Games list: "getGameList"; a refused answer during start-up ends in the network alert.
    void requestGamesList(GetGamesListCallback callback, bool startUp);
    // Loads the game with the loading indicator and shows it (OnLoadGame).
    void openGame(int id);
    // New games: the awaited chips game runs; the cancel of the waiting popup; the polling
    // routine; a refused request.
    void onChipsGameFound(int id, const MatchChipsGameDelegate& onClose);
    void cancelChipsWait();
    static engine::Routine pollForChipsGame(engine::Handle<GameField> self,
                                            MatchChipsGameDelegate onClose);
    void showMatchRefused(std::string_view location);
    // The info popup with the texts of two keys, upper-cased.
    static void showInfo(const char* titleKey, const char* messageKey);

    void findSceneObjects();
    // Readies the games strip "Canvas/Games List" for the match screen and hears its taps.
    void initGamesStrip();
    // Redraws the last-move markers of every category from the game (as a load does).
    void updateLastMoveMarkers();
    // Takes the loading overlay down and shows the network alert whose Retry runs the whole
    // start-up chain again: the way out of an answer that the chain cannot go on from.
    void failStartUp(std::string_view what);
    // A level-up: the profile's level rises by one and the configured bonus rolls are granted;
    // the level-up popup is queued with `onClosed` as its close reaction.
    void levelUpBehind(SimpleCallback onClosed);
    // Queues a two-player or single result popup and, on a level-up, the level-up popup behind
    // it, with their close reactions.
    void queueResultPopup(const engine::Template& popup, ui::PopupParamsRef parameters, bool won,
                          bool levelup);
};

}  // namespace match
