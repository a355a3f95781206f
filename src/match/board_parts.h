#pragma once
// Lookups and looks that the score board, the dice and the match widgets share: where a
// category's row lives now, what counts as a solo game, and the edition's colour of a part.
//
// A category's row sits below "Table Section/Grid/" + its id; while the tutorial overlay has
// lifted a row onto itself it sits below "Tutorial/" + id instead, and the grid's row has no
// score. Main thread only; the objects are those of the run current on this thread.

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace core {
class Game;
}
namespace engine {
class Node;
}

namespace match {

// The row of the category with its "Player Points/Score": the grid's, else the tutorial's;
// nullptr when neither is on the screen.
engine::Node* findCategoryRow(std::string_view id);
// That row's "Player Points/Score", or nullptr.
engine::Node* findCategoryScore(std::string_view id);
// The row below the grid only, whatever the tutorial holds; nullptr when absent.
engine::Node* findGridRow(std::string_view id);

// A tournament or single game: one player, no rival column.
bool isSoloGame(const core::Game& game);
// A pulse of a written score: up by half and back to its scale, 0.3 s each way.
void pulseScore(engine::Node& score);
bool isQuillmoor();
// `blue` in the Blue edition, `other` (a palette entry) in the restyled ones.
engine::Color editionColor(engine::Color blue, engine::Color other);
// The first `count` characters (code points) of the text.
std::string firstChars(std::string_view text, std::size_t count);

}  // namespace match
