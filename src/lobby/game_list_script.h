#pragma once
// GameListScript: the horizontal games list. One is the match screen's games strip on
// "Canvas/Games List" (on phones a panel under the screen that the player pulls up and down by
// its tab, on tablets a band that stays in place); another is the games list of the tablet lobby.
// Both draw the rows of the match screen's games list as GameItemScript items: the view sorts the
// rows in the lobby order, filters the ones that get no item, merges them into the items it has
// (by row id: update, create, destroy), lays the items out side by side, adds a page of items when
// the player drags past the end, highlights the open game, ticks the tournament countdowns twice
// a second and raises onSelectGame when the player taps an item.
//
// The view finds its parts below its own object: "Scroll panel" (a sideways scroll view), its
// content "Scroll panel/Children panel" (the items live there, anchored at its bottom left),
// "Children panel/Current game selection" (the highlight), "Children panel/Loading indicator"
// (the paging spinner, anchored at the content's right edge), the arrow buttons (hidden for
// good: the arrow scrolling below stays for an owner that calls it) and "Tab" with its label
// "Tab/Text". The tab's pointer and drags reach the view through
// the content handlers "GamesList.onPointerUp", "GamesList.onDragBegin", "GamesList.onDragMove",
// "GamesList.onDragEnd" and "GamesList.onGamesTabClick" (lobby_content.cpp).
//
// Positions are in layout units of the strip's parent (y up). Items are held by handle; slides
// and the spinner are tweens owned by the view's objects and end with them. The games list for
// the paging redraw is the match screen's, reached through ui::Hub. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "core/game_data.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween_handle.h"

namespace engine {
class Attributes;
class Node;
class ScrollView;
class Text;
}  // namespace engine

namespace lobby {

class GameItemScript;

class GameListScript : public engine::Component {
public:
    using SelectGameCallback = std::function<void(const core::GameData& game)>;
    using GameList = std::vector<std::shared_ptr<core::GameData>>;

    // The slide speed of the strip and of its way back after a short drag, units per second.
    static constexpr float SLIDE_SPEED = 800;
    static constexpr float SLIDE_BACK_SPEED = 600;
    // The arrow scrolling's speed in units per second, how far past the right end it nudges the
    // content (to pull the next page), and the scroll beyond which the left arrow is enabled.
    static constexpr float ARROW_SCROLL_SPEED = 1500;
    static constexpr float ARROW_END_NUDGE = 100;
    static constexpr float LEFT_ARROW_MIN_SCROLL = 30;
    // Seconds a page takes to load, and the spinner's turn in degrees per second.
    static constexpr float PAGE_LOADING_SECS = 2;
    static constexpr float SPINNER_DEGREES_PER_SEC = 240;
    // How long a rejected invitation keeps getting an item after its last move.
    static constexpr int REJECTED_SHOWN_DAYS = 2;

    // Finds the parts; the strip (not the lobby list) shows its tab unless fixed.
    void Init(bool isNewGameScreen);
    // Sorts `games` itself in the lobby order and redraws the items from it.
    void updateGameList(GameList& games);
    // Highlights the item of `gameId` (and raises onSelectGame with `fireEvent`); an id without
    // an item clears the selection.
    void selectGameById(int gameId, bool fireEvent);
    // Destroys every item, puts the content back at its start with the width of an empty list and
    // hides the highlight.
    void clearGameList();
    // Slides the strip to the shown or the hidden (or deeper hidden) height.
    void showHideAnimated(bool show, bool hideDeeper);
    // Puts the strip at once at the shown or hidden height.
    void showHide(bool show, bool hideDeeper);
    void showHideTab(bool show);

    // The tab's pointer and drags; nothing while the strip is fixed.
    void onGamesTabClick(const engine::PointerEvent& e);
    // A release that ends no drag counts as a tab click.
    void onPointerUp(const engine::PointerEvent& e);
    void onDragBegin(const engine::PointerEvent& e);
    void onDragMove(const engine::PointerEvent& e);
    void onDragEnd(const engine::PointerEvent& e);

    // Whether a row that has no item yet gets one.
    bool shouldShowGame(const core::GameData& row, bool isPhone) const;
    bool IsNewGameScreen() const { return _isNewGameScreen; }
    // The lobby list hides the tab; the strip shows it unless fixed.
    void IsNewGameScreen(bool isNewGameScreen);
    // The deeper hidden height is asked for and the run is a phone.
    bool needHideDeeper() const;
    // The heights of the shown and of the hidden strip (deeper when needHideDeeper()).
    float shownY() const { return topY; }
    float hiddenY() const;

    // The arrows' scrolling: the content moves to the next item on the left or right, the one
    // that then takes the first item's resting place (or to the end), with the scroll view off
    // during the move. At the right end the content is nudged past it, which pulls a page.
    void scrollLeft();
    void scrollRight();
    // Puts the item of `gameId` at the first item's resting place, as far as the ends allow;
    // false, and nothing moves, when no item has that id.
    bool scrollToGame(int gameId);
    // The left arrow is enabled only while the content is scrolled more than
    // LEFT_ARROW_MIN_SCROLL.
    bool isLeftArrowEnabled() const;
    // The items in display order (an item destroyed by someone else reads empty).
    const std::vector<engine::Handle<GameItemScript>>& items() const { return _gameItemList; }
    bool isLoadingMoreGames() const { return _isLoadingMoreGames; }

    // Finds the parts, so that the owner may place the strip and its tab before Init.
    void awake() override;
    // Paging and the countdown tick.
    void update(float dt) override;
    const char* typeName() const override { return "GameListScript"; }

    // <GameListScript gameItemTemplate=".." newGameScreenItemTemplate=".."
    //                 qmNewGameScreenItemTemplate=".." distBetweenItems=".."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    engine::Template gameItemTemplate;
    engine::Template newGameScreenItemTemplate;
    engine::Template qmNewGameScreenItemTemplate;
    float ITEM_WIDTH = 155;
    float distBetweenItems = 0;
    int selectedGameId = -1;
    float topY = 150;
    float bottomY = 0;
    float deeperHideDY = -29;
    bool isFixed = false;
    bool isShown = false;
    bool isDeeper = false;
    float yShift = -15;
    float yShift2 = 10;
    float yShift3 = 5;
    float yShift4 = 3;
    int maxGamesToShow = 0;
    int itemsPageSize = 1;
    float gameListSize = 0;
    float outSize = 80;
    SelectGameCallback onSelectGame;

private:
    void findParts();
    GameItemScript* createItem(const core::GameData& row);
    void selectIndex(std::size_t index, bool fireEvent);
    void layOutItems();
    void updateLoadingIndicator();
    void startLoading();
    void endLoading();
    void tickCountdowns(double now);
    void updateTabText();
    void reskin();
    float stripY() const;
    void setStripY(float y);
    void setContentWidth(float width);
    void slideTo(float y, float duration, std::function<void()> done);
    void destroyItems();
    // The centre of the first item when laid out.
    float firstItemX() const;
    engine::ScrollView* scrollView() const;
    // The content's scroll, and its smallest value (the right end).
    float contentX() const;
    float contentMinX() const;
    // Where the content stands when the item takes the first item's resting place.
    float scrollStopOf(const GameItemScript& item) const;
    void arrowScrollTo(float x);

    bool _isNewGameScreen = false;
    std::vector<engine::Handle<GameItemScript>> _gameItemList;
    bool _needHideDeeper = false;
    bool _isLoadingMoreGames = false;
    double _loadingEndTime = 0;
    double _nextTickTime = -1;
    double _tickTimeout = 0.5;
    // The drag of the tab: where the pointer and the strip were when it began.
    bool _dragging = false;
    engine::Vec2 _dragStartPointer;
    float _dragStartY = 0;
    engine::Handle<engine::Node> _scrollPanel;
    engine::Handle<engine::Node> _childrenPanel;
    engine::Handle<engine::Node> _selection;
    engine::Handle<engine::Node> _loadingIndicator;
    engine::Handle<engine::Node> _tab;
    engine::Handle<engine::Text> _tabText;
    engine::Tween _slide;
    engine::Tween _spin;
    engine::Tween _arrowScroll;
};

}  // namespace lobby
