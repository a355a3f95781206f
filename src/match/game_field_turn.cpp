#include "match/game_field.h"

namespace match {

void GameField::DieClick(engine::Node&) {}
void GameField::toggleDieByIndex(int, bool) {}
void GameField::UnselectAllDice() {}
void GameField::RollButtonClick() {}
void GameField::MakeRoll(bool) {}
std::vector<int> GameField::getDiceToRollIndices() const {
    return {};
}
std::vector<int> GameField::getTargetDiceValues() const {
    return {};
}
void GameField::CellClick(engine::Node*) {}
std::string GameField::getCellName(const engine::Node*) {
    return {};
}
std::optional<std::string> GameField::getSelectedCellName() const {
    return std::nullopt;
}
bool GameField::cellsHave5OfKind(const core::Game::CellMap&) {
    return false;
}
void GameField::UpdateSomeCell(const std::string&, const core::Game::CellMap&, bool) {}
void GameField::Submit() {}
void GameField::FixCell(engine::Node*, int, int, bool) {}
void GameField::SetPowerupEnabled(std::string_view, bool) {}

}  // namespace match
