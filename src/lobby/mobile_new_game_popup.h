#pragma once
// MobileNewGamePopupScript: the phone lobby, the player's home screen between matches. Its main
// panel holds the header (the profile link, the shop and settings buttons), the season badge, the
// five mode buttons and, below them in the same scrolling list, the player's games. A mode button
// slides its sub-panel in from the right ("Standard Panel", "Tournaments Panel", "Chips Panel",
// "Single Panel", "Training Panel"); the sub-panels' back buttons slide it out again through
// "NewGamePopup.hideActivePanel". The lobby starts nothing itself: it raises the hand-offs of
// NewGamePopupScript, which the match screen that opened it sets.
//
// The match screen makes the lobby once, under "Canvas/Popups Layer" as "New Game Popup Mobile",
// calls Init once, and on every opening ActivatePanel and UpdateUIElements; between visits it only
// deactivates it, so rows and the row limit live for the run. The games come from the hub
// (ui::Hub::current()->games()). The list shows no row until a first load of one second ends,
// then eight, and eight more each time the player pulls the list past its end; rows are made
// only as they are paged in, and rows far outside the window are deactivated. The slides, the
// spinner and the row wobbles are tweens owned by the lobby's objects. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "engine/content.h"
#include "engine/object.h"
#include "engine/tween_handle.h"
#include "lobby/new_game_delegates.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
}  // namespace engine

namespace shop {
class SeasonPassProgressScript;
}

namespace lobby {

class GameItemScript;

class MobileNewGamePopupScript : public NewGamePopupScript {
public:
    static constexpr const char* NEW_GAME_PANEL_TOURNAMENTS = "new_game_panel_tournaments";
    static constexpr const char* NEW_GAME_PANEL_MAIN = "new_game_panel_main";
    static constexpr const char* buttonsPath =
        "/Main Panel/Main Section/Games List/Scroll Panel/Items/Buttons Group";

    // The rows: their pitch, where the first starts below the top of the rows' container (with
    // and without chips games, whose two buttons are then hidden), and rows added per page.
    static constexpr float kRowHeight = 160;
    static constexpr float kFirstRowY = 880;
    static constexpr float kFirstRowYNoChipsGames = 560;
    static constexpr int _maxGamesToShowDelta = 8;
    static constexpr float _transitionTime = 0.5f;
    static constexpr float _tickTimeout = 0.5f;
    // A row is kept active while its top lies in (kVisibleBelow, kVisibleAbove] around the top
    // of the list's window; visibility is looked at again after the list moved this far.
    static constexpr float kVisibleBelow = -2400;
    static constexpr float kVisibleAbove = 1200;
    static constexpr float kRecheckDistance = 700;
    // A pull this far past the end of the list loads more; the load lasts this long.
    static constexpr float kPullToLoad = 100;
    static constexpr float kLoadingSecs = 1;

    // The one lobby of the run while it lives, else nullptr.
    static engine::Node* gameObjectInst();

    // Wires the panels, hides the sub-panels and starts the first load. Once, after creation.
    void Init();
    // NEW_GAME_PANEL_MAIN or NEW_GAME_PANEL_TOURNAMENTS, at once and without sliding; any other
    // name does nothing.
    void ActivatePanel(const std::string& panel);
    // Only while the lobby and its main panel are active: the list from the hub's games, the
    // profile link and the season badge.
    void UpdateUIElements();
    // Merges the rows with the games: at most _maxGamesToShow rows, in the lobby order.
    void updateGameList(const std::vector<std::shared_ptr<core::GameData>>& games);

    void OnStandardClick();
    void OnTournamentsClick();
    void OnChipsClick();
    void OnSingleClick();
    void OnTrainingClick();
    // Slides `panel` in over the active one; nothing when it is the active one already.
    void showPanel(engine::Node* panel);
    // Slides the active sub-panel back out; nothing while the main panel is active.
    void hideActivePanel();
    void OnProfileClick();
    void ShopClick();
    void SettingsClick();
    void OnSeasonProgressClick();
    // What a tap on a row does with the row's game.
    void OnClickGame(const std::shared_ptr<core::GameData>& data);

    void UpdateProfileLink();
    void UpdateProgress();
    // Diagnostic: the rows and the row objects under the list, in the log.
    void debugLogGameList(const std::string& str) const;

    // The rows shown, in display order, and what the paging stands at.
    const std::vector<engine::Handle<GameItemScript>>& rows() const { return _gameItemList; }
    int maxGamesToShow() const { return _maxGamesToShow; }
    bool isLoadingMoreGames() const { return _isLoadingMoreGames; }
    float listHeight() const { return gameListHeight; }
    engine::Node* activePanel() const { return _activePanel.get(); }

    // <MobileNewGamePopupScript gameItemTemplate="templates/lobby/lobby_game_item.xml"/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    // The component and the handlers its templates name: "NewGamePopup.OnStandardClick",
    // ".OnTournamentsClick", ".OnChipsClick", ".OnSingleClick", ".OnTrainingClick",
    // ".OnProfileClick", ".ShopClick", ".SettingsClick" and ".hideActivePanel", each run on the
    // lobby above the object that raised it.
    static void registerContent(engine::ContentRegistry& registry);

    engine::Template gameItemTemplate;

    void awake() override;
    void update(float dt) override;
    void onDestroy() override;
    const char* typeName() const override { return "MobileNewGamePopupScript"; }

private:
    engine::Node* find(const std::string& path) const;
    float firstRowY() const;
    float screenWidth() const;
    double now() const;
    void restyle();
    void quillmoorExpSize();
    void layOutForChipsGames();
    void activatePanel(const std::string& panel);
    void SetPanelVisible(engine::Node* panel, bool visible);
    void preparePanel(engine::Node* panel);
    void slide(engine::Node* out, float outX, engine::Node* in, float inX);
    GameItemScript* findGameItem(int id) const;
    GameItemScript* AddGameItem(const core::GameData& game);
    void destroyGameItem(GameItemScript& item);
    void setListHeight(float height);
    bool checkItemVisibility(int index, const GameItemScript& item);
    void updateItemVisibility(int index, GameItemScript& item, bool force);
    void updateVisibleRows(float containerY);
    void startLoadingMoreGames();
    void updateLoadingIndicator();
    void tick();
    void backKey();

    engine::Handle<engine::Node> _activePanel;
    engine::Handle<engine::Node> _mainPanel;
    engine::Handle<engine::Node> _standardPanel;
    engine::Handle<engine::Node> _tournamentsPanel;
    engine::Handle<engine::Node> _chipsPanel;
    engine::Handle<engine::Node> _singlePanel;
    engine::Handle<engine::Node> _trainingPanel;
    engine::Handle<engine::Node> _gameItems;
    engine::Handle<engine::Node> _loadingIndicator;
    engine::Handle<engine::Node> _scrollPanel;
    engine::Handle<shop::SeasonPassProgressScript> _progress;
    std::vector<engine::Handle<GameItemScript>> _gameItemList;
    engine::Sequence _slide;
    float gameListHeight = 725;
    int _maxGamesToShow = 0;
    float lastScrollY = -1000000;
    bool _isLoadingMoreGames = false;
    double _loadingEndTime = 0;
    double _nextTickTime = -1;
    int _maxVisibleIndex = -1;
    double lastClickTime = -1000;
};

}  // namespace lobby
