#include "engine/node.h"
#include "match/game_field.h"

namespace match {

void GameField::processResolution() {}
void GameField::calcSafeAreas() {}
void GameField::processSafeAreas(engine::Node*, bool) {}
void GameField::updateSettingsButtonPosition() {}
void GameField::ClearGameField() {}
void GameField::localizeUI() {}
void GameField::OnSettingsButton() {}
void GameField::onClickSomewhereInGameField() {}
void GameField::OnFullscreen() {}
bool GameField::isGameFieldActive() const {
    return gameField && gameField->activeSelf();
}
void GameField::AlignTopCounters() {
    _topCountersAligned = true;
}
void GameField::UpdateTopCounters() {}

}  // namespace match
