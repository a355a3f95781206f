#pragma once
// The tournaments' components and handlers for content files: the tournament panel and its
// sub-panels (information cards, leaderboard, prize screen), the tournament result popup and
// the tournaments popup. Each registers what its own templates name.

namespace engine {
class ContentRegistry;
}

namespace tournaments {

void registerTournamentsContent(engine::ContentRegistry& registry);

}  // namespace tournaments
