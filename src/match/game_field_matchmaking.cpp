#include "match/game_field.h"

namespace match {

void GameField::NewGameClick(bool) {}
void GameField::ShowFacebookAlert(SimpleCallback continuation) {
    if (continuation) continuation();
}
void GameField::ShowNewGamePopup(bool) {}
void GameField::MatchGame(int) {}
void GameField::MatchChipsGame(int, MatchChipsGameDelegate) {}
void GameField::WaitForChipsGame(int) {}
void GameField::ShowWaiting() {}
void GameField::StartPollingForChipsGame(MatchChipsGameDelegate) {}
void GameField::StartSingleGame(int, int) {}
void GameField::OnTournamentsClick(const std::string&) {}
void GameField::OnTournamentsBtnInGameClick() {}
bool GameField::IsTournamentGameActive(const std::string&) {
    return false;
}
bool GameField::IsSingleGameActive() {
    return false;
}

}  // namespace match
