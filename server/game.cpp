/*
 * Maps a Game to one row of games plus one row of game_cells for each filled category. Loading,
 * inserting and updating share one column order: kColumns names it, bindFields binds it, loadGame
 * reads it by index and the UPDATE in saveGame repeats it. A new column therefore has to go into
 * all of them at the same position, and the count of placeholders has to follow.
 */
#include "server/game.h"

namespace server {
namespace {

// One digit per die: a throw of 3, 5, 5, 1, 2 is stored as "35512", and no throw as an empty text.
std::string diceText(const std::vector<int>& dice) {
    std::string out;
    for (int d : dice) out += static_cast<char>('0' + d);
    return out;
}

// Characters outside 1 to 6 are skipped, so an empty text gives back an empty throw.
std::vector<int> diceFrom(const std::string& text) {
    std::vector<int> out;
    for (char c : text)
        if (c >= '1' && c <= '6') out.push_back(c - '0');
    return out;
}

// Game uses 0 for nobody; the statement gets an empty optional instead.
std::optional<std::int64_t> orNone(std::int64_t v) {
    return v == 0 ? std::nullopt : std::optional<std::int64_t>(v);
}

constexpr const char* kColumns =
    "type, sub_type, state, user1, user2, next_turn, tries, dice, fifth1, fifth2, reset1, reset2, "
    "last_move_cell, created, last_move, end_time, winner, timeout, show1, show2, result1, "
    "result2, is_tutorial, rematch_id, bet, goal_score";

// Fills parameters 1 to 26 in the order of kColumns. saveGame relies on that count when it binds
// the id as parameter 27.
void bindFields(Statement& s, const Game& g) {
    s.with(static_cast<std::int64_t>(g.type), g.subType, static_cast<std::int64_t>(g.state),
           g.user1, orNone(g.user2), orNone(g.nextTurn), static_cast<std::int64_t>(g.tries),
           diceText(g.dice), static_cast<std::int64_t>(g.fifth1),
           static_cast<std::int64_t>(g.fifth2), static_cast<std::int64_t>(g.reset1),
           static_cast<std::int64_t>(g.reset2), g.lastMoveCell, g.created, g.lastMove, g.endTime,
           g.winner, g.timeout, g.show1, g.show2, g.result1, g.result2, g.tutorial, g.rematchId,
           g.bet, static_cast<std::int64_t>(g.goal));
}

// Goes over every filled cell on each save; a row that conflicts with a stored one is skipped, so
// a stored score is not overwritten. The new row's seq is the number of cells the game has so far,
// both sides together: with three stored, the next gets 3. loadGame reads the cells back in that
// order.
void saveCells(Database& db, const Game& g) {
    for (const auto* side : {&g.cells1, &g.cells2}) {
        std::int64_t user = side == &g.cells1 ? g.user1 : g.user2;
        for (const auto& [id, cell] : *side)
            db.prepare(
                  "INSERT INTO game_cells(game_id, user_id, cell, score, bonus, seq) "
                  "VALUES(?, ?, ?, ?, ?, (SELECT COUNT(*) FROM game_cells WHERE game_id = ?)) "
                  "ON CONFLICT DO NOTHING")
                .with(g.id, user, id, static_cast<std::int64_t>(cell.score),
                      static_cast<std::int64_t>(cell.bonus), g.id)
                .run();
    }
}

}  // namespace

bool Game::complete() const {
    if (cells1.size() < kCategories.size()) return false;
    return solo() || cells2.size() >= kCategories.size();
}

std::optional<Game> loadGame(Database& db, std::int64_t id) {
    auto s = db.prepare(std::string("SELECT ") + kColumns + " FROM games WHERE id = ?");
    s.with(id);
    if (!s.step()) return std::nullopt;
    Game g;
    g.id = id;
    // The indexes count the names in kColumns from 0, so dice, the eighth name, is column 7.
    g.type = static_cast<int>(s.integer(0));
    g.subType = s.text(1);
    g.state = static_cast<int>(s.integer(2));
    g.user1 = s.integer(3);
    g.user2 = s.integer(4);
    g.nextTurn = s.integer(5);
    g.tries = static_cast<int>(s.integer(6));
    g.dice = diceFrom(s.text(7));
    g.fifth1 = static_cast<int>(s.integer(8));
    g.fifth2 = static_cast<int>(s.integer(9));
    g.reset1 = static_cast<int>(s.integer(10));
    g.reset2 = static_cast<int>(s.integer(11));
    g.lastMoveCell = s.text(12);
    g.created = s.integer(13);
    g.lastMove = s.optionalInteger(14);
    g.endTime = s.optionalInteger(15);
    g.winner = s.optionalInteger(16);
    g.timeout = s.integer(17) != 0;
    g.show1 = s.integer(18) != 0;
    g.show2 = s.integer(19) != 0;
    g.result1 = s.text(20);
    g.result2 = s.text(21);
    g.tutorial = s.integer(22) != 0;
    g.rematchId = s.optionalInteger(23);
    g.bet = s.integer(24);
    g.goal = static_cast<int>(s.integer(25));

    auto cells = db.prepare(
        "SELECT user_id, cell, score, bonus FROM game_cells WHERE game_id = ? ORDER BY seq");
    cells.with(id);
    // Rows of user1 go to side 1, rows of any other user to side 2.
    while (cells.step()) {
        Cell c{static_cast<int>(cells.integer(2)), static_cast<int>(cells.integer(3))};
        (cells.integer(0) == g.user1 ? g.cells1 : g.cells2)[cells.text(1)] = c;
    }
    return g;
}

void insertGame(Database& db, Game& game) {
    auto s = db.prepare(
        std::string("INSERT INTO games(") + kColumns +
        ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindFields(s, game);
    s.run();
    // saveCells writes game.id into its rows, so the id has to be known before it runs.
    game.id = db.lastInsertId();
    saveCells(db, game);
}

void saveGame(Database& db, const Game& game) {
    auto s = db.prepare(
        "UPDATE games SET type = ?, sub_type = ?, state = ?, user1 = ?, user2 = ?, next_turn = ?, "
        "tries = ?, dice = ?, fifth1 = ?, fifth2 = ?, reset1 = ?, reset2 = ?, last_move_cell = ?, "
        "created = ?, last_move = ?, end_time = ?, winner = ?, timeout = ?, show1 = ?, show2 = ?, "
        "result1 = ?, result2 = ?, is_tutorial = ?, rematch_id = ?, bet = ?, goal_score = ? "
        "WHERE id = ?");
    bindFields(s, game);
    s.bind(27, game.id);
    s.run();
    saveCells(db, game);
}

void deleteGame(Database& db, std::int64_t id) {
    // Cells go first, so that the game row is not removed while its cells remain.
    db.prepare("DELETE FROM game_cells WHERE game_id = ?").with(id).run();
    db.prepare("DELETE FROM games WHERE id = ?").with(id).run();
}

}  // namespace server
