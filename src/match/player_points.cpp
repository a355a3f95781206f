/*
 * Turns pointer events on a score row into a choice of cell and a highlight. A release that is not
 * part of a drag passes the row's "Score" node to the match screen's controller, while entering
 * and leaving only play animator states.
 */
#include "match/player_points.h"

#include "engine/animator.h"
#include "engine/content.h"
#include "engine/node.h"
#include "match/game_field.h"

namespace match {

void PlayerPoints::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<PlayerPoints>();
}

void PlayerPoints::onPointerDown(engine::PointerEvent&) {}

void PlayerPoints::onPointerUp(engine::PointerEvent& e) {
    if (e.dragging) return;
    OnClick();
}

void PlayerPoints::onPointerEnter(engine::PointerEvent&) {
    OnHover();
}

void PlayerPoints::onPointerExit(engine::PointerEvent&) {
    OnLeave();
}

void PlayerPoints::OnClick() {
    GameField* field = GameField::getInstance();
    // Without a controller the tap is dropped.
    if (field == nullptr) return;
    field->CellClick(node().find("Score"));
}

void PlayerPoints::OnHover() {
    playState(HIGHLIGHT_STATE);
}

void PlayerPoints::OnLeave() {
    playState(NORMAL_STATE);
}

void PlayerPoints::playState(const char* state) {
    engine::Animator* animator = node().get<engine::Animator>();
    // An animator lacking the named state is left undisturbed.
    if (animator != nullptr && animator->hasState(state)) animator->play(state);
}

}  // namespace match
