// Answering a rival's invitation and asking for a rematch, from the buttons of the info strip.

#include "engine/log.h"
#include "match/game_field.h"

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

}  // namespace match
