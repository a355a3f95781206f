#pragma once
// The lobby's components for content files: GameItemScript (the games-list row, with its mode
// pictures as attributes).

namespace engine {
class ContentRegistry;
}

namespace lobby {

void registerLobbyContent(engine::ContentRegistry& registry);

}  // namespace lobby
