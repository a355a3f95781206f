#include "match/game_field.h"

namespace match {

void GameField::UpdateDice(bool, bool, SimpleCallback callback) {
    if (callback) callback();
}
void GameField::showEffect(const std::string&, SimpleCallback) {}
void GameField::SendDiceFlyingTo(const std::string&, SimpleCallback callback) {
    if (callback) callback();
}
void GameField::ScrollFieldTo(const std::string&, SimpleCallback action) {
    if (action) action();
}
engine::Vec2 GameField::getDieTargetPos(engine::Node*, engine::Node*) const {
    return {};
}
void GameField::UpdateRollButton(bool) {}
void GameField::UpdatePlayButton() {}

}  // namespace match
