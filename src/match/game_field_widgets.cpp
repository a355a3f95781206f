#include "match/game_field.h"

namespace match {

void GameField::UpdateInfoSection(bool) {}
void GameField::UpdateLvlAndExp() {}
void GameField::UpdateGameTimer() {}

}  // namespace match
