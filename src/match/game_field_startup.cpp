#include "engine/content.h"
#include "engine/node.h"
#include "match/match_widgets.h"
#include "match/game_field.h"

namespace match {

void GameField::registerContent(engine::ContentRegistry& registry) {
    registry.component("GameField", &GameField::fromContent);
    registerMatchWidgets(registry);
}

void GameField::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<GameField>();
}

void GameField::awake() {}
void GameField::start() {}
void GameField::MarkOldUserFromPreferences() {}
void GameField::Initialize(bool) {}
void GameField::GetConfig(GetConfigCallback) {}
engine::Routine GameField::downloadConfig(ConfigDownloadCallback) {
    co_return;
}
bool GameField::CheckIfNeedUpdate() {
    return false;
}
void GameField::GetUserInfo(GetUserInfoCallback) {}
void GameField::GetSessionAndUpdateProfile(bool, SimpleCallback) {}
void GameField::SendSocialInfo(SendSocialInfoCallback) {}
void GameField::GetProfile(GetProfileCallback) {}
void GameField::failStartUp(std::string_view) {}

}  // namespace match
