#include "match/game_field.h"

namespace match {

void GameField::LoadGame(int, LoadGameCallback, bool) {}
void GameField::OnLoadGame(bool) {}
void GameField::UpdateGame() {}
void GameField::RefreshCurrentGameIfNeeded() {}
void GameField::CheckGameStatus() {}
void GameField::updateLastMoveMarkers() {}
void GameField::findSceneObjects() {}

}  // namespace match
