#include "lobby/lobby_content.h"

#include "engine/content.h"
#include "lobby/game_item_script.h"

namespace lobby {

void registerLobbyContent(engine::ContentRegistry& registry) {
    registry.component("GameItemScript", GameItemScript::fromContent);
}

}  // namespace lobby
