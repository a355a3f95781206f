/*
 * Lookups go by path afresh on each call and keep no pointer, so a row that has moved between the
 * grid and the tutorial overlay is found where it is now. The score lookup builds on the row
 * lookup and shares its choice of place. The other helpers hold no state either: they read the
 * game, the edition or the text they are given.
 */
#include "match/board_parts.h"

#include "core/config.h"
#include "core/game.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace match {

namespace {

engine::Node* findActive(const std::string& path) {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : app->world().find(path);
}

}  // namespace

engine::Node* findGridRow(std::string_view id) {
    return findActive("Table Section/Grid/" + std::string(id));
}

engine::Node* findCategoryRow(std::string_view id) {
    engine::Node* row = findGridRow(id);
    // A row counts only with its score child, so a grid row left without one falls through to the
    // overlay.
    if (row != nullptr && row->find("Player Points/Score") != nullptr) return row;
    engine::Node* lifted = findActive("Tutorial/" + std::string(id));
    if (lifted != nullptr && lifted->find("Player Points/Score") != nullptr) return lifted;
    return nullptr;
}

engine::Node* findCategoryScore(std::string_view id) {
    engine::Node* row = findCategoryRow(id);
    return row == nullptr ? nullptr : row->find("Player Points/Score");
}

void pulseScore(engine::Node& score) {
    engine::Tweens& tweens = engine::Tweens::of(score);
    // Both targets derive from the scale at the call: from 1 the score grows to 1.5, then returns
    // to 1.
    const engine::Vec2 scale = score.rect().scale();
    tweens.sequence(score)
        .append(tweens.scale(score, scale * 1.5f, 0.3f))
        .append(tweens.scale(score, scale, 0.3f));
}

bool isSoloGame(const core::Game& game) {
    return game.type == core::Game::GAME_TYPE_TORUNAMENT ||
           game.type == core::Game::GAME_TYPE_SINGLE;
}

bool isQuillmoor() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

engine::Color editionColor(engine::Color blue, engine::Color other) {
    return core::Config::ReskinVersion() == core::ReskinVersion::Blue ? blue : other;
}

std::string firstChars(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    // Steps over whole code points, so a multi-byte character is never cut; a count beyond the
    // text returns all of it.
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) engine::utf8Next(text, pos);
    return std::string(text.substr(0, pos));
}

}  // namespace match
