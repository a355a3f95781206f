#include "match/game_field.h"

namespace match {

void GameField::SetCellLastMove(const std::string&, std::string_view) {}
void GameField::UpdateCell(const std::string&, bool, bool, bool, bool, int, int, bool, bool) {}
void GameField::UpdateAllCells() {}
void GameField::UpdateScore() {}
void GameField::AlignScoreFields() {}
void GameField::UpdateNames() {}
void GameField::UpdateStars() {}
void GameField::UpdateMovesProgress() {}

}  // namespace match
