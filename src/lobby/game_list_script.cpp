/*
 * Turns a list of game rows into item widgets and moves the panel that holds them. Init comes
 * before the first updateGameList, since it empties the list and sets which template createItem
 * uses. updateGameList merges rows into items, and layOutItems derives the content width from
 * them. updateLoadingIndicator compares that width with the view on each update; a pull far enough
 * past the end starts a timed load, after which endLoading raises maxGamesToShow and calls
 * updateGameList again. Taps and selectGameById meet in selectIndex. Tab clicks and long drags go
 * through showHideAnimated, whose slide sets isShown and isDeeper when it completes.
 */
#include "lobby/game_list_script.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "lobby/game_item_look.h"
#include "lobby/game_item_script.h"
#include "ui/hub.h"
#include "ui/popup_style.h"

namespace lobby {

namespace {

using core::GameData;

bool isBlue() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Blue;
}

// The lobby order, rows that tie keeping their order; a missing row goes last.
void sortRows(GameListScript::GameList& rows) {
    // Two missing rows compare as equal, which keeps this a strict weak ordering, as
    // std::stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return a && !b;
        return GameData::Compare(*a, *b) < 0;
    });
}

}  // namespace

// An attribute that is left out keeps the field's default, so distBetweenItems stays 0 unless the
// template sets it.
void GameListScript::fromContent(engine::Node& node, engine::Attributes& a) {
    auto* list = node.add<GameListScript>();
    engine::Content& content = a.content();
    if (auto file = a.get("gameItemTemplate")) list->gameItemTemplate = content.templ(*file);
    if (auto file = a.get("newGameScreenItemTemplate"))
        list->newGameScreenItemTemplate = content.templ(*file);
    if (auto file = a.get("qmNewGameScreenItemTemplate"))
        list->qmNewGameScreenItemTemplate = content.templ(*file);
    list->distBetweenItems = a.number("distBetweenItems", list->distBetweenItems);
}

void GameListScript::awake() {
    findParts();
}

// Runs from awake and again from Init, so it must stay repeatable. Parts that are not found leave
// empty handles, and the code that uses them checks for that.
void GameListScript::findParts() {
    engine::Node& root = node();
    _scrollPanel = root.find("Scroll panel");
    _childrenPanel = root.find("Scroll panel/Children panel");
    if (!_scrollPanel || !_childrenPanel)
        engine::logError("GameListScript: NOT FOUND: {}/Scroll panel/Children panel", root.path());
    _selection = root.find("Scroll panel/Children panel/Current game selection");
    if (_selection) _selection->setActive(false);
    _loadingIndicator = root.find("Scroll panel/Children panel/Loading indicator");
    // The arrows are not used: hidden, and nothing keeps them.
    for (const char* arrow : {"Left Arrow Button", "Right Arrow Button"})
        if (engine::Node* button = root.find(arrow)) button->setActive(false);
    _tab = root.childNamed("Tab");
    engine::Node* label = _tab ? _tab->childNamed("Text") : nullptr;
    _tabText = label ? label->get<engine::Text>() : nullptr;
}

void GameListScript::Init(bool isNewGameScreen) {
    _isNewGameScreen = isNewGameScreen;
    findParts();
    engine::Node& root = node();

    // A second Init starts from an empty list as the first did.
    destroyItems();

    if (!isNewGameScreen && !isFixed)
        showHideTab(true);
    else
        updateTabText();
    // Comes after showHideTab, which paints the label DarkGreenColor outside the Blue edition; in
    // the reverse order the tab colour set by reskin would be lost.
    reskin();
    if (isNewGameScreen)
        if (auto* background = root.get<engine::Image>()) background->setEnabled(false);
}

void GameListScript::IsNewGameScreen(bool isNewGameScreen) {
    _isNewGameScreen = isNewGameScreen;
    if (isNewGameScreen)
        showHideTab(false);
    else if (!isFixed)
        showHideTab(true);
}

void GameListScript::reskin() {
    if (isBlue()) return;
    if (!isTabletBuild())
        if (auto* background = node().get<engine::Image>())
            background->setColor(core::Config::GamesListColor);
    // Instance() is read only once a platform has been detected. A strip fixed by the platform
    // leaves the label as it is.
    const bool stripFixed =
        core::Platform::isDetected() && core::Platform::Instance()->gameList_isFixed;
    if (stripFixed || !_tabText) return;
    _tabText->setColor(core::Config::GamesListTabTextColor);
    if (core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor)
        ui::popup_style::quillmoorText(node(), "Tab/Text", 5, true);
}

// The order of the tests matters: tutorial, expired and rejected rows are settled before the
// selected game is looked at, so being selected does not bring them back.
bool GameListScript::shouldShowGame(const GameData& row, bool isPhone) const {
    if (row.isTutorial) return false;
    if (row.state == GameData::STATE_INVITATION_EXPIRED) return false;
    if (row.state == GameData::STATE_INVITATION_REJECTED) {
        // A rejected row without a move time has no age to measure and gets no item. With one, it
        // is accepted for less than 48 hours; at exactly 48 it is refused.
        if (!row.lastMoveTime) return false;
        return core::QX::Utils::LocalNow() - *row.lastMoveTime <
               std::chrono::days(REJECTED_SHOWN_DAYS);
    }
    // Tablets also give finished games an item. On phones a finished game gets one only while its
    // result is still to be shown, or while it is the selected game.
    if (!isPhone) return row.state != GameData::STATE_MATCHING;
    if (selectedGameId > 0 && row.id == selectedGameId) return true;
    if (row.state == GameData::STATE_OVER) return row.needShowGameResult;
    return row.state != GameData::STATE_MATCHING;
}

// Mark and sweep: every item starts as doomed, each row that is taken clears its item's mark, and
// what is still marked is destroyed. Items that survive are reused, not rebuilt.
void GameListScript::updateGameList(GameList& games) {
    engine::Node* panel = _childrenPanel.get();
    // Remembered here and put back at the end, so that a redraw does not move the list under the
    // player.
    const float scrollX = panel ? panel->rect().anchoredPosition().x : 0;
    if (_selection) _selection->setActive(false);
    for (auto& item : _gameItemList)
        if (item) item->needDelete = true;

    sortRows(games);
    const bool phone = !isTabletBuild();
    std::vector<GameItemScript*> taken;
    for (const auto& row : games) {
        // Counts the items taken, not the rows examined: with a limit of 2 and rows A, B, C where
        // A is filtered out, B and C are both shown. A limit of 0 destroys every item.
        if (static_cast<int>(taken.size()) >= maxGamesToShow) break;
        if (!row) continue;
        GameItemScript* item = nullptr;
        for (auto& existing : _gameItemList)
            if (existing && existing->data && existing->data->id == row->id) item = existing.get();
        if (item != nullptr) {
            // A row listed twice keeps the one item it took first.
            if (!item->needDelete) continue;
            // The filter is not asked for a row that already has an item, so a game whose state
            // changes keeps its item as long as it is listed within the limit.
            item->updateFields(*row);
        } else if (shouldShowGame(*row, phone)) {
            item = createItem(*row);
        }
        if (item == nullptr) continue;
        item->needDelete = false;
        taken.push_back(item);
    }

    for (auto& item : _gameItemList) {
        if (!item || !item->needDelete) continue;
        // Gives up the "Game Item <id>" name, so a lookup by that name does not land on an item
        // that is being destroyed.
        item->node().setName("no name");
        core::QX::Utils::DestroyObject(&item->node());
    }
    std::stable_sort(taken.begin(), taken.end(), [](GameItemScript* a, GameItemScript* b) {
        return GameItemScript::Compare(*a, *b) < 0;
    });
    // Replaces the handles with the survivors in display order, which drops those of the destroyed
    // items. Positions and tap indexes follow this order.
    _gameItemList.assign(taken.begin(), taken.end());
    layOutItems();

    if (_selection && panel) _selection->setSiblingIndex(static_cast<int>(panel->childCount()) - 1);
    // Moves the highlight to the item's new place without raising the event. If the selected game
    // has no item any more, selectedGameId becomes -1.
    selectGameById(selectedGameId, false);
    if (panel) panel->rect().setX(scrollX);
}

void GameListScript::clearGameList() {
    destroyItems();
    // A running arrow scroll or leftover scroll inertia would move the content away from the start
    // position set below.
    _arrowScroll.kill();
    if (engine::ScrollView* view = scrollView()) view->stopMovement();
    if (engine::Node* panel = _childrenPanel.get()) panel->rect().setX(0);
    layOutItems();
    // selectedGameId is kept, so the next updateGameList highlights the same game again if it
    // still gets an item.
    if (_selection) _selection->setActive(false);
}

void GameListScript::destroyItems() {
    for (auto& item : _gameItemList)
        if (item) core::QX::Utils::DestroyObject(&item->node());
    _gameItemList.clear();
}

GameItemScript* GameListScript::createItem(const GameData& row) {
    engine::Node* panel = _childrenPanel.get();
    if (panel == nullptr) return nullptr;
    const bool qm = core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    // The lobby's own template is used only in the Quillmoor edition and only when it is valid;
    // other new game lists take newGameScreenItemTemplate.
    const engine::Template& templ = !_isNewGameScreen ? gameItemTemplate
                                    : qm && qmNewGameScreenItemTemplate.valid()
                                        ? qmNewGameScreenItemTemplate
                                        : newGameScreenItemTemplate;
    engine::Node* made =
        core::QX::Utils::AddFromTemplate(panel, templ, "Game Item " + std::to_string(row.id));
    if (made == nullptr) return nullptr;
    auto* item = made->get<GameItemScript>();
    if (item == nullptr) {
        engine::logError("GameListScript: the item template {} has no GameItemScript",
                         templ.file());
        core::QX::Utils::DestroyObject(made);
        return nullptr;
    }
    // Anchored to the panel's bottom left corner, which is where layOutItems measures its
    // positions from.
    made->rect().setAnchors({0, 0}, {0, 0});
    // Set before Init because Init already draws the row, and the status text would otherwise be
    // placed after the name.
    item->needAlignStatus = false;
    item->Init(_isNewGameScreen, row);
    _gameItemList.emplace_back(item);
    // The offsets are added to the template's positions, so they may be applied only once per
    // item. By default the name and the call to action rise by 10 and the status by 15.
    for (auto [name, dy] : {std::pair{"Player name", yShift2}, std::pair{"Start new game", yShift2},
                            std::pair{"Game status", yShift2 + yShift3}}) {
        if (engine::Node* text = made->childNamed(name))
            text->rect().setY(text->rect().anchoredPosition().y + dy);
    }
    auto* button = made->get<engine::Button>();
    if (button == nullptr) button = made->add<engine::Button>();
    // The index is looked up by row id at the time of the tap, because redraws reorder the list
    // after this handler is made. The handle reads empty if the item is gone.
    button->onClick.add(*this, [this, tapped = engine::Handle<GameItemScript>(item)] {
        GameItemScript* it = tapped.get();
        if (it == nullptr || !it->data) return;
        for (std::size_t i = 0; i < _gameItemList.size(); ++i) {
            GameItemScript* other = _gameItemList[i].get();
            if (other != nullptr && other->data && other->data->id == it->data->id) {
                selectIndex(i, true);
                return;
            }
        }
    });
    return item;
}

float GameListScript::firstItemX() const {
    // Phones keep a margin before the first item.
    return ITEM_WIDTH * (isTabletBuild() ? 0.5f : 0.625f);
}

// Items are placed by their centres. On a tablet with three items and no gap they stand at 77.5,
// 232.5 and 387.5, and the width is 542.5 - 155 + 77.5 = 465. On a phone the wider margins make it
// 503.75.
void GameListScript::layOutItems() {
    const float pitch = ITEM_WIDTH + distBetweenItems;
    float x = firstItemX();
    for (auto& item : _gameItemList) {
        // An empty handle still takes up its slot, so the items after it do not close the gap.
        if (item) item->node().rect().setAnchoredPosition({x, yShift + 70});
        x += pitch;
    }
    // The margin is kept after the last item too.
    float width = x - ITEM_WIDTH - distBetweenItems + firstItemX();
    const float viewWidth = _scrollPanel ? _scrollPanel->rect().size().x : 0;
    // One unit wider than the view, so a short list at rest has an overhang of 1, which hides the
    // spinner, and a small pull already makes it negative. Short lists can therefore page too.
    if (width < viewWidth) width = viewWidth + 1;
    gameListSize = width;
    // A redraw during a load keeps the extra room for the spinner; gameListSize itself never
    // includes it.
    setContentWidth(_isLoadingMoreGames ? width + outSize : width);
}

void GameListScript::selectGameById(int gameId, bool fireEvent) {
    if (gameId >= 0) {
        for (std::size_t i = 0; i < _gameItemList.size(); ++i) {
            GameItemScript* item = _gameItemList[i].get();
            if (item == nullptr || !item->data || item->data->id != gameId) continue;
            // Set before selectIndex, so the callback already sees the new selection.
            selectedGameId = gameId;
            selectIndex(i, fireEvent);
            return;
        }
    }
    selectedGameId = -1;
    if (_selection) _selection->setActive(false);
}

// Shared end of taps and selectGameById. It does not write selectedGameId; selectGameById does
// that.
void GameListScript::selectIndex(std::size_t index, bool fireEvent) {
    if (index >= _gameItemList.size()) return;
    GameItemScript* item = _gameItemList[index].get();
    if (item == nullptr) return;
    if (_selection && !_isNewGameScreen) {
        _selection->rect().setAnchoredPosition(
            {item->node().rect().anchoredPosition().x, yShift + yShift4});
        _selection->setActive(true);
    }
    // Happens even without the event, so a redraw also marks the selected game's result as read.
    item->setAsRead();
    if (!fireEvent || !onSelectGame) return;
    // The owner may redraw or destroy the list from the callback.
    std::shared_ptr<GameData> row = item->data;
    // The copy keeps the function alive during the call even if the owner replaces onSelectGame or
    // destroys this list from inside it.
    SelectGameCallback callback = onSelectGame;
    if (row) callback(*row);
}

void GameListScript::update(float) {
    updateLoadingIndicator();
    if (engine::App* app = world().app()) tickCountdowns(app->clock().time());
}

void GameListScript::updateLoadingIndicator() {
    engine::Node* panel = _childrenPanel.get();
    engine::Node* spinner = _loadingIndicator.get();
    if (panel == nullptr || spinner == nullptr || !_scrollPanel) return;
    if (_isLoadingMoreGames) {
        engine::App* app = world().app();
        if (app != nullptr && app->clock().time() >= _loadingEndTime) endLoading();
        return;
    }
    const float width = panel->rect().size().x;
    const float viewWidth = _scrollPanel->rect().size().x;
    // How far the content's right end lies beyond the view's right edge; negative once it is
    // pulled past the end. With width 500, view 400 and x -140 it is -40, giving alpha 0.4 and
    // scale 0.8.
    const float overhang = panel->rect().anchoredPosition().x + width - viewWidth;
    if (width < viewWidth || overhang >= 0) {
        spinner->setActive(false);
        return;
    }
    spinner->setActive(true);
    spinner->rect().setX(outSize / 3);
    core::QX::Utils::SetAlpha(spinner, std::min(overhang / -100, 1.0f));
    const float scale = std::min(2 * overhang / -100, isTabletBuild() ? 1.0f : 2.0f);
    spinner->rect().setScale({scale, scale});
    // With the default outSize the load starts beyond a pull of 80, when the spinner has reached
    // alpha 0.8.
    if (overhang < -outSize) startLoading();
}

void GameListScript::startLoading() {
    engine::Node* spinner = _loadingIndicator.get();
    engine::App* app = world().app();
    if (spinner == nullptr || app == nullptr) return;
    _isLoadingMoreGames = true;
    _loadingEndTime = app->clock().time() + PAGE_LOADING_SECS;
    engine::Tweens& tweens = engine::Tweens::of(*spinner);
    // One turn takes 360 / 240 = 1.5 seconds and repeats until endLoading kills it.
    _spin = tweens.rotate(*spinner, spinner->rect().rotation() - 360, 360 / SPINNER_DEGREES_PER_SEC)
                .ease(engine::Ease::Linear)
                .loops(-1);
    setContentWidth(gameListSize + outSize);
    // The content's right edge has just moved out by outSize, so the spinner now sits inside that
    // edge instead of beyond it.
    spinner->rect().setX(-outSize / 3);
}

void GameListScript::endLoading() {
    // Cleared before the redraw, so that layOutItems does not add the spinner's room again.
    _isLoadingMoreGames = false;
    _spin.kill();
    if (engine::Node* spinner = _loadingIndicator.get()) {
        spinner->setActive(false);
        spinner->rect().setRotation(0);
    }
    setContentWidth(gameListSize);
    maxGamesToShow += itemsPageSize;
    ui::Hub* hub = ui::Hub::current();
    if (GameList* games = hub ? hub->games() : nullptr) updateGameList(*games);
}

void GameListScript::tickCountdowns(double now) {
    if (now < _nextTickTime) return;
    // Snaps to the next multiple of the timeout, so ticks do not drift with the frame rate: at
    // 10.3 the next one is due at 10.5. The initial -1 makes the first update tick at once.
    _nextTickTime = (std::floor(now / _tickTimeout) + 1) * _tickTimeout;
    for (auto& item : _gameItemList)
        if (item && item->data && item->data->type == GameData::GAME_TYPE_TORUNAMENT)
            item->updateTournamentTimer();
}

bool GameListScript::needHideDeeper() const {
    return _needHideDeeper && !isTabletBuild();
}

float GameListScript::hiddenY() const {
    return bottomY + (needHideDeeper() ? deeperHideDY : 0);
}

float GameListScript::stripY() const {
    return node().rect().anchoredPosition().y;
}

void GameListScript::setStripY(float y) {
    node().rect().setY(y);
}

void GameListScript::setContentWidth(float width) {
    if (engine::Node* panel = _childrenPanel.get())
        panel->rect().setSizeDelta({width, panel->rect().sizeDelta().y});
}

void GameListScript::slideTo(float y, float duration, std::function<void()> done) {
    // Only one slide may move the strip at a time, and showHideAnimated asks this tween whether
    // one is running.
    _slide.kill();
    auto slide = engine::Tweens::of(node()).moveY(node(), y, duration);
    if (done) slide.onComplete(std::move(done));
    _slide = slide;
}

void GameListScript::showHideAnimated(bool show, bool hideDeeper) {
    // Stored before the target is computed, because hiddenY reads it through needHideDeeper.
    _needHideDeeper = hideDeeper;
    node().rect().setX(0);
    // The flags change when a slide ends: while one runs they do not tell where the strip goes.
    if (show == isShown && hideDeeper == isDeeper && !_slide.isActive()) return;
    const float target = show ? topY : hiddenY();
    // The time follows the distance left: the full way from 0 to 150 takes 0.1875 seconds, and a
    // strip already halfway needs half of that.
    const float duration = std::abs(target - stripY()) / SLIDE_SPEED;
    // Captures a handle, not a bare pointer, so a completion after the list is gone does nothing.
    slideTo(target, duration, [self = engine::Handle<GameListScript>(this), show, hideDeeper] {
        GameListScript* list = self.get();
        if (list == nullptr) return;
        list->isShown = show;
        list->isDeeper = !show && hideDeeper;
        list->updateTabText();
    });
    if (!isBlue() || !_tab) return;
    if (auto* picture = _tab->get<engine::Image>()) {
        engine::Tweens& tweens = engine::Tweens::of(*_tab);
        // An earlier colour tween would compete with the new one for the same picture.
        tweens.killAll(*picture);
        const engine::Color grey = core::rgba(200, 200, 200, 255);
        tweens.color(*picture, show ? engine::Color{1, 1, 1, 1} : grey, duration);
    }
}

void GameListScript::showHide(bool show, bool hideDeeper) {
    // A slide left running would go on moving the strip and overwrite the flags set here when it
    // ends.
    _slide.kill();
    if (show) {
        setStripY(topY);
        engine::logInfo("topY = {}", topY);
    } else {
        setStripY(bottomY + (hideDeeper ? deeperHideDY : 0));
    }
    isShown = show;
    isDeeper = !show && hideDeeper;
    updateTabText();
}

void GameListScript::showHideTab(bool show) {
    if (_tab) _tab->setActive(show);
    if (!isBlue() && _tabText) _tabText->setColor(core::Config::DarkGreenColor);
    updateTabText();
}

void GameListScript::updateTabText() {
    if (_tabText)
        _tabText->setText(core::Loc::str(isShown ? "gameList_hide" : "gameList_games", true));
}

void GameListScript::onGamesTabClick(const engine::PointerEvent&) {
    if (isFixed) return;
    showHideAnimated(!isShown, needHideDeeper());
}

void GameListScript::onPointerUp(const engine::PointerEvent& e) {
    // Relies on the release arriving before onDragEnd clears _dragging; in the other order each
    // drag would also count as a click.
    if (isFixed || _dragging) return;
    onGamesTabClick(e);
}

void GameListScript::onDragBegin(const engine::PointerEvent& e) {
    if (isFixed) return;
    _dragging = true;
    _dragStartPointer = e.position;
    _dragStartY = stripY();
}

void GameListScript::onDragMove(const engine::PointerEvent& e) {
    if (isFixed || !_dragging) return;
    const float delta = e.position.y - _dragStartPointer.y;
    engine::logInfo("_dragDeltaY = {}", delta);
    const float y = _dragStartY + delta;
    // A position outside the range is dropped, not clamped: with a range of 0 to 150, a pull to
    // -10 leaves the strip where the last accepted move put it.
    if (y >= hiddenY() && y <= topY) setStripY(y);
}

void GameListScript::onDragEnd(const engine::PointerEvent& e) {
    if (isFixed || !_dragging) return;
    _dragging = false;
    const float delta = e.position.y - _dragStartPointer.y;
    // A quarter of the content's height: at 200 high, a shown strip pulled down by 60 hides, while
    // one pulled by 30 slides back in 0.05 seconds.
    const float toggleDistance = _childrenPanel ? _childrenPanel->rect().size().y / 4 : 0;
    engine::logInfo("GameListScript onDragEnd: _dragDeltaY = {}, abs = {}, toggleDistance = {}",
                    delta, std::abs(delta), toggleDistance);
    // A shown strip answers only a pull down, a hidden one only a pull up.
    if (isShown ? delta >= 0 : delta <= 0) return;
    if (std::abs(delta) > toggleDistance) {
        showHideAnimated(!isShown, needHideDeeper());
        return;
    }
    slideTo(_dragStartY, std::abs(_dragStartY - stripY()) / SLIDE_BACK_SPEED, nullptr);
}

}  // namespace lobby
