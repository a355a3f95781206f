// GameField: the first-game tutorial overlay and the tip to start another game.

#include "match/game_field.h"

namespace match {

void GameField::UpdateTutorial() {}
void GameField::HideTutorial() {}
bool GameField::isTutorial() const {
    return false;
}
void GameField::onTutotialFinished() {}
void GameField::ShowStartAnotherGameIfNeeded(bool* shown) {
    if (shown != nullptr) *shown = false;
}

}  // namespace match
