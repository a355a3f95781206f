#pragma once
// The lobby's components for content files: GameItemScript (the games-list row, with its mode
// pictures as attributes) and GameListScript (the games strip, with its item templates), and the
// handlers of the strip's tab: "GamesList.onPointerUp", "GamesList.onGamesTabClick",
// "GamesList.onDragBegin", "GamesList.onDragMove" and "GamesList.onDragEnd", which reach the
// GameListScript above the object that raised them.

namespace engine {
class ContentRegistry;
}

namespace lobby {

void registerLobbyContent(engine::ContentRegistry& registry);

}  // namespace lobby
