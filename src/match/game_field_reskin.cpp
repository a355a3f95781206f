#include "match/game_field.h"

namespace match {

void GameField::Reskin() {}

}  // namespace match
