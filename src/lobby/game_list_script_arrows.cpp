// GameListScript's sideways scrolling by item: the arrows' steps to the next item on the left or
// right, the nudge past the right end that pulls the next page, scrolling to a game's item and the
// left arrow's enabled state. The scene's arrow buttons are hidden at Init, so only an owner that
// calls these moves the content this way.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/tween.h"
#include "lobby/game_item_script.h"
#include "lobby/game_list_script.h"

namespace lobby {

namespace {

// Within this distance of a stop or of an end the content counts as standing there, so that a
// step is never a move of a fraction of a unit.
constexpr float STOP_SLACK = 1;

}  // namespace

engine::ScrollView* GameListScript::scrollView() const {
    return _scrollPanel ? _scrollPanel->get<engine::ScrollView>() : nullptr;
}

float GameListScript::contentX() const {
    return _childrenPanel ? _childrenPanel->rect().anchoredPosition().x : 0;
}

float GameListScript::contentMinX() const {
    if (!_childrenPanel || !_scrollPanel) return 0;
    return std::min(0.0f, _scrollPanel->rect().size().x - _childrenPanel->rect().size().x);
}

float GameListScript::scrollStopOf(const GameItemScript& item) const {
    return firstItemX() - item.node().rect().anchoredPosition().x;
}

bool GameListScript::isLeftArrowEnabled() const {
    return contentX() < -LEFT_ARROW_MIN_SCROLL;
}

void GameListScript::scrollLeft() {
    const float x = contentX();
    // The stop nearest to the content's place on its left-hand side.
    std::optional<float> target;
    for (auto& item : _gameItemList) {
        if (!item) continue;
        const float stop = scrollStopOf(*item);
        if (stop > x + STOP_SLACK && (!target || stop < *target)) target = stop;
    }
    if (target) arrowScrollTo(std::clamp(*target, contentMinX(), 0.0f));
}

void GameListScript::scrollRight() {
    const float x = contentX();
    const float end = contentMinX();
    if (x <= end + STOP_SLACK) {
        // Past the end: the paging sees the overhang and loads the next page, and the scroll
        // view springs the content back once the move is over.
        arrowScrollTo(x - ARROW_END_NUDGE);
        return;
    }
    float target = end;
    for (auto& item : _gameItemList) {
        if (!item) continue;
        const float stop = scrollStopOf(*item);
        if (stop < x - STOP_SLACK && stop > target) target = stop;
    }
    arrowScrollTo(target);
}

bool GameListScript::scrollToGame(int gameId) {
    engine::Node* panel = _childrenPanel.get();
    if (panel == nullptr) return false;
    for (auto& item : _gameItemList) {
        if (!item || !item->data || item->data->id != gameId) continue;
        _arrowScroll.kill();
        if (engine::ScrollView* view = scrollView()) view->stopMovement();
        panel->rect().setX(std::clamp(scrollStopOf(*item), contentMinX(), 0.0f));
        return true;
    }
    return false;
}

void GameListScript::arrowScrollTo(float x) {
    engine::Node* panel = _childrenPanel.get();
    if (panel == nullptr) return;
    // A step asked during another starts from where that one got to.
    _arrowScroll.kill();
    const float distance = std::abs(x - contentX());
    if (distance <= 0) return;
    // The scroll view would fight the move with its inertia and spring; it is switched off until
    // the move ends, for whatever reason it ends, unless its owner had switched it off already.
    engine::ScrollView* view = scrollView();
    if (view != nullptr && view->enabled()) {
        view->stopMovement();
        view->setEnabled(false);
    } else {
        view = nullptr;
    }
    _arrowScroll = engine::Tweens::of(*panel)
                       .moveX(*panel, x, distance / ARROW_SCROLL_SPEED)
                       .onKill([handle = engine::Handle<engine::ScrollView>(view)] {
                           if (engine::ScrollView* v = handle.get()) v->setEnabled(true);
                       });
}

}  // namespace lobby
