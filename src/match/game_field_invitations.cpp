// Answering a rival's invitation and asking for a rematch, from the buttons of the info strip,
// and the players' profile cards from their names.

#include "core/profile.h"
#include "engine/log.h"
#include "match/game_field.h"
#include "ui/profile_screen.h"

namespace match {

void GameField::ProcessInvitation(bool accept) {
    if (!game) return;
    const int sentFor = game->id;
    send("processGameInvitation",
         {{"gameId", std::to_string(sentFor)}, {"action", accept ? "accept" : "reject"}},
         [this, sentFor](const core::net::ServerResponse& answer) {
             if (!isShowing(sentFor)) return;
             if (!answer.ok) {
                 engine::logWarning("Unable to process game invitation.");
                 // The strip switched its buttons off when pressed; drawn again, they work.
                 UpdateInfoSection(false);
                 return;
             }
             UpdateGame();
         });
}

void GameField::OnRematch() {
    if (!game) return;
    const int sentFor = gameId;
    send("rematchGame", {{"gameId", std::to_string(sentFor)}},
         [this, sentFor](const core::net::ServerResponse& answer) {
             // The player may have opened another game meanwhile: it stays on the screen.
             if (!isShowing(sentFor)) return;
             game->rematchAvailable = false;
             if (answer.dict.has("gameId")) {
                 LoadGame(
                     answer.dict.getInt("gameId"),
                     [this](bool showLoadingIndicator) { OnLoadGame(showLoadingIndicator); }, true);
             } else {
                 // No new game: the strip no longer offers one.
                 UpdateInfoSection(false);
             }
         });
}

void GameField::OnPlayerNameClick(bool isRival) {
    if (!game || (isRival && isSolo(*game))) return;
    auto redraw = [self = engine::Handle<GameField>(this)] {
        if (self) self->UpdateNames();
    };
    if (isRival) {
        ui::ProfileScreen::Show(profileScreenTemplate, gameField.get(), game->rivalName,
                                game->rivalLastName, game->rivalUrl, game->rivalLevel,
                                game->rivalExp, game->rivalChips, false, game->rivalStats,
                                game->rivalVipId, redraw);
        return;
    }
    showPlayerProfile(gameField.get(), redraw);
}

void GameField::showPlayerProfile(engine::Node* toHide, std::function<void()> onClosed) {
    core::Profile* p = core::Profile::Instance();
    if (p == nullptr) return;
    ui::ProfileScreen::Show(profileScreenTemplate, toHide, p->firstName, p->lastName, p->avatarUrl,
                            p->level, p->exp, p->chips, true, p->stats, p->vipId,
                            std::move(onClosed));
}

void GameField::invitationSent(int playerId, const std::string& socialId,
                               const std::string& token) {
    updateInviteTime(playerId, socialId, token);
    RegenerateSuggestions();
}

}  // namespace match
