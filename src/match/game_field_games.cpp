#include "match/game_field.h"

namespace match {

void GameField::GetGamesList(GetGamesListCallback) {}
void GameField::OnGetGames(const engine::Json&) {}
void GameField::PrepareGamesList(const engine::Json&, SimpleCallback) {}
void GameField::CountGames() {}
void GameField::CleanUpGamesList(SimpleCallback callback) {
    if (callback) callback();
}
void GameField::RefreshGames() {}
void GameField::RefreshActiveGames() {}
void GameField::UpdateGameDataInList(const core::Game&) {}
void GameField::UpdateGamesList() {}
void GameField::UpdateGameListVisible() {}
void GameField::FindAndLoadActiveGame(GameList) {}
void GameField::RegenerateSuggestions() {}
int GameField::getActiveGameCount() const {
    return 0;
}
void GameField::GetFriendsSuggestions(FriendsSuggestionsDelegate callback) {
    if (callback) callback({});
}
core::Friend* GameField::findFriendInInviteTimeListByIds(int, const std::string&,
                                                         const std::string&) {
    return nullptr;
}
void GameField::updateInviteTime(int, const std::string&, const std::string&) {}
void GameField::removeFriendsByRecentInvites(std::vector<core::Friend>&) {}
std::map<std::string, core::RivalInfo>& GameField::GamesCount() {
    static std::map<std::string, core::RivalInfo> none;
    return none;
}
void GameField::OnGameSelect(const core::GameData&) {}

}  // namespace match
