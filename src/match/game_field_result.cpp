#include "match/game_field.h"

namespace match {

void GameField::GetGameResult(int, GetGameResultCallback) {}
void GameField::CountGameResult(int, int, int, int) {}
void GameField::CountMaxInTournaments(const std::string&, int) {}
void GameField::CountRolls(int, const std::string&) {}
void GameField::Count5OfKind(int, const std::string&) {}
void GameField::ShowResultPopup(int, int, int, int, int, int, bool, bool) {}
void GameField::ShowSingleResultPopup(int, int, int, int, int, int, int, bool) {}
void GameField::ShowTournamentResultPopup(int, int, int, int, int, const engine::Json&, bool,
                                          TournamentResultCloseDelegate) {}
void GameField::showLevelup(int, SimpleCallback) {}
void GameField::OnRematch() {}
void GameField::ProcessInvitation(bool) {}

}  // namespace match
