#include "server/schema.h"

#include <array>

namespace server {
namespace {

constexpr int kLayout = 5;

constexpr const char* kTables = R"sql(
CREATE TABLE users(
  id INTEGER PRIMARY KEY,
  is_bot INTEGER NOT NULL DEFAULT 0,
  device_token TEXT UNIQUE,
  first_name TEXT NOT NULL,
  last_name TEXT NOT NULL DEFAULT '',
  avatar TEXT NOT NULL DEFAULT '',
  level INTEGER NOT NULL,
  exp INTEGER NOT NULL,
  chips INTEGER NOT NULL,
  crystals INTEGER NOT NULL DEFAULT 0,
  bonus_rolls INTEGER NOT NULL,
  stars INTEGER NOT NULL DEFAULT 0,
  stats TEXT NOT NULL DEFAULT '{}',
  options TEXT NOT NULL DEFAULT '{}',
  device_code TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL,
  deleted INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE sessions(
  token TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id),
  created INTEGER NOT NULL,
  last_request_id INTEGER,
  last_request_key TEXT,
  last_answer TEXT
);
CREATE INDEX sessions_by_user ON sessions(user_id, created);
CREATE TABLE games(
  id INTEGER PRIMARY KEY,
  type INTEGER NOT NULL DEFAULT 0,
  sub_type TEXT NOT NULL DEFAULT '',
  state INTEGER NOT NULL,
  user1 INTEGER NOT NULL REFERENCES users(id),
  user2 INTEGER REFERENCES users(id),
  next_turn INTEGER,
  tries INTEGER NOT NULL DEFAULT 0,
  dice TEXT NOT NULL DEFAULT '',
  fifth1 INTEGER NOT NULL DEFAULT 0,
  fifth2 INTEGER NOT NULL DEFAULT 0,
  reset1 INTEGER NOT NULL DEFAULT 0,
  reset2 INTEGER NOT NULL DEFAULT 0,
  last_move_cell TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL,
  last_move INTEGER,
  end_time INTEGER,
  winner INTEGER,
  timeout INTEGER NOT NULL DEFAULT 0,
  show1 INTEGER NOT NULL DEFAULT 0,
  show2 INTEGER NOT NULL DEFAULT 0,
  result1 TEXT NOT NULL DEFAULT '',
  result2 TEXT NOT NULL DEFAULT '',
  is_tutorial INTEGER NOT NULL DEFAULT 0,
  rematch_id INTEGER,
  bet INTEGER NOT NULL DEFAULT 0,
  goal_score INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX games_by_user1 ON games(user1, state);
CREATE INDEX games_by_user2 ON games(user2, state);
CREATE INDEX games_by_deadline ON games(state, end_time);
CREATE TABLE game_cells(
  game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,
  user_id INTEGER NOT NULL,
  cell TEXT NOT NULL,
  score INTEGER NOT NULL,
  bonus INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY(game_id, user_id, cell)
);
)sql";

// What the first layout lacks: the stakes of chips and single games.
constexpr const char* kStakes = R"sql(
ALTER TABLE games ADD COLUMN bet INTEGER NOT NULL DEFAULT 0;
ALTER TABLE games ADD COLUMN goal_score INTEGER NOT NULL DEFAULT 0;
)sql";

// What the second layout lacks: each player's tries and scores per tournament period (the scores
// of finished tries, in order, as decimal text joined by ","; "claimed" once the period's prize
// was paid) and the tokens each player holds per tournament.
constexpr const char* kTournaments = R"sql(
CREATE TABLE IF NOT EXISTS tournament_entries(
  tournament TEXT NOT NULL,
  period INTEGER NOT NULL,
  user_id INTEGER NOT NULL REFERENCES users(id),
  attempts INTEGER NOT NULL DEFAULT 0,
  scores TEXT NOT NULL DEFAULT '',
  claimed INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(tournament, period, user_id)
);
CREATE INDEX IF NOT EXISTS tournament_entries_by_user
  ON tournament_entries(user_id, tournament, claimed);
CREATE TABLE IF NOT EXISTS tournament_tokens(
  user_id INTEGER NOT NULL REFERENCES users(id),
  tournament TEXT NOT NULL,
  tokens INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(user_id, tournament)
);
)sql";

// What the third layout lacks: the shop's side of each player (see shop_player.h), the offers
// granted to them, their VIP subscriptions, their season levels (one row per level reached in a
// season, the season named by its first millisecond) and season passes, and the events the
// client tracks.
constexpr const char* kShop = R"sql(
CREATE TABLE IF NOT EXISTS shop_players(
  user_id INTEGER PRIMARY KEY REFERENCES users(id),
  purchases INTEGER NOT NULL DEFAULT 0,
  moves INTEGER NOT NULL DEFAULT 0,
  next_offer INTEGER NOT NULL DEFAULT 0,
  bonus_day INTEGER,
  vip_bonus_br INTEGER,
  vip_bonus_chips INTEGER
);
CREATE TABLE IF NOT EXISTS offers(
  user_id INTEGER NOT NULL REFERENCES users(id),
  offer TEXT NOT NULL,
  shop_item TEXT NOT NULL DEFAULT '',
  shop_id TEXT NOT NULL DEFAULT '',
  end_on_purchase INTEGER NOT NULL DEFAULT 0,
  end_time INTEGER NOT NULL,
  ended INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(user_id, offer)
);
CREATE TABLE IF NOT EXISTS subscriptions(
  user_id INTEGER NOT NULL REFERENCES users(id),
  item_id TEXT NOT NULL,
  valid_to INTEGER NOT NULL,
  PRIMARY KEY(user_id, item_id)
);
CREATE TABLE IF NOT EXISTS season_levels(
  user_id INTEGER NOT NULL REFERENCES users(id),
  season INTEGER NOT NULL,
  level INTEGER NOT NULL,
  stars INTEGER NOT NULL DEFAULT 0,
  free_taken INTEGER NOT NULL DEFAULT 0,
  pass_taken INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(user_id, season, level)
);
CREATE TABLE IF NOT EXISTS season_passes(
  user_id INTEGER NOT NULL REFERENCES users(id),
  season INTEGER NOT NULL,
  till INTEGER NOT NULL,
  PRIMARY KEY(user_id, season)
);
CREATE TABLE IF NOT EXISTS tracked_events(
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL,
  time INTEGER NOT NULL,
  name TEXT NOT NULL,
  p1 TEXT,
  p2 TEXT,
  p3 TEXT,
  p4 TEXT,
  p5 TEXT
);
CREATE INDEX IF NOT EXISTS tracked_events_by_user ON tracked_events(user_id, id);
)sql";

// What the fourth layout lacks: the chat messages between players.
constexpr const char* kMessages = R"sql(
CREATE TABLE IF NOT EXISTS messages(
  id INTEGER PRIMARY KEY,
  user_from INTEGER NOT NULL REFERENCES users(id),
  user_to INTEGER NOT NULL REFERENCES users(id),
  time INTEGER NOT NULL,
  message TEXT NOT NULL,
  smiles TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS messages_by_addressee ON messages(user_to, id);
)sql";

// Server-side rivals: a name, an avatar, a level and an experience within that level's span of
// content/server/config.json, so that their profile cards show a sensible bar.
struct Rival {
    const char* first;
    const char* last;
    const char* avatar;
    int level;
    std::int64_t exp;
};
constexpr std::array<Rival, 12> kRivals{{
    {"Marta", "Vell", "avatar:a2", 5, 1720},
    {"Oleg", "Brand", "avatar:a3", 7, 3050},
    {"Ines", "Moraes", "avatar:a6", 3, 640},
    {"Tobias", "Lind", "avatar:a1", 9, 4900},
    {"Yuki", "Sato", "avatar:a5", 12, 8200},
    {"Amara", "Okafor", "avatar:a7", 4, 1010},
    {"Lena", "Kowal", "avatar:a4", 6, 2350},
    {"Hugo", "Ferrant", "avatar:a8", 15, 12400},
    {"Priya", "Nair", "avatar:a3", 8, 3900},
    {"Sven", "Dahl", "avatar:a1", 2, 320},
    {"Clara", "Ruiz", "avatar:a6", 10, 5900},
    {"Milo", "Hart", "avatar:a2", 11, 7000},
}};

void seedRivals(Database& db, std::int64_t now) {
    for (const auto& r : kRivals) {
        db.prepare(
              "INSERT INTO users(is_bot, first_name, last_name, avatar, level, exp, chips, "
              "bonus_rolls, created) VALUES(1, ?, ?, ?, ?, ?, 5000, 0, ?)")
            .with(r.first, r.last, r.avatar, r.level, r.exp, now)
            .run();
    }
}

// The rivals of an older database had experience below their levels' thresholds.
void mendRivalsExp(Database& db) {
    for (const auto& r : kRivals)
        db.prepare("UPDATE users SET exp = ? WHERE is_bot = 1 AND first_name = ? AND last_name = ?")
            .with(r.exp, r.first, r.last)
            .run();
}

}  // namespace

void createSchema(Database& db, std::int64_t nowMs) {
    std::int64_t layout = 0;
    {
        auto version = db.prepare("PRAGMA user_version");
        if (version.step()) layout = version.integer(0);
    }
    if (layout == kLayout) return;
    if (layout > kLayout) throw DatabaseError("the data folder holds a newer server's database");
    db.exec("BEGIN IMMEDIATE");
    try {
        if (layout == 0) {
            db.exec(kTables);
            seedRivals(db, nowMs);
        } else if (layout == 1) {
            db.exec(kStakes);
            mendRivalsExp(db);
        }
        db.exec(kTournaments);
        db.exec(kShop);
        db.exec(kMessages);
        db.exec("PRAGMA user_version = 5");
        db.exec("COMMIT");
    } catch (...) {
        db.exec("ROLLBACK");
        throw;
    }
}

}  // namespace server
