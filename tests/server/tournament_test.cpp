#include <gtest/gtest.h>

#include "server/database.h"
#include "server/probe.h"
#include "server/sandbox.h"
#include "server/schema.h"
#include "server/scoring.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC, a period's start
constexpr std::int64_t kHour = 3600 * 1000;

using server::Fields;
using server::Probe;

// A new player (1000 chips, 10 bonus rolls) on a server whose clock stands at the start of every
// tournament's period. Ids and prices are those of the game's configuration.
class ServerTournament : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 11, kStart};
    Probe ann{*box.server()};

    void SetUp() override { ann.signIn(); }
    void TearDown() override { box.log().flushTo(engine::log()); }

    engine::Json profile() { return ann.call("getProfile").get("profile"); }
    int bonusRolls() { return profile().get("powerups").get("bonus_roll").getInt("count"); }
    std::int64_t chips() { return profile().getInt64("chips"); }
    engine::Json tournament(const std::string& id) {
        return ann.call("getTournament", {{"tournamentId", id}});
    }
    engine::Json join(const std::string& id) {
        return ann.call("joinTournament", {{"tournamentId", id}});
    }
    // Plays the categories `from` to `to` (board order) of the game, every throw five of
    // `face`; the game's total so far.
    int play(const engine::Json& joined, int face, std::size_t from = 0, std::size_t to = 13) {
        std::string game = std::to_string(joined.getInt64("gameId"));
        for (std::size_t i = from; i < to; ++i) {
            box.server()->queueDice({face, face, face, face, face});
            EXPECT_EQ(
                ann.call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}}).getInt("tries"), 1);
            auto picked = ann.call(
                "pickCell", {{"gameId", game}, {"cellName", std::string(server::kCategories[i])}});
            EXPECT_TRUE(picked.has("score")) << picked.dump();
        }
        return ann.call("loadGame", {{"gameId", game}}).get("game").getInt("userSum");
    }
    std::vector<int> scoresOf(const engine::Json& info) {
        std::vector<int> out;
        for (const auto& s : info.get("data").get("scores").items()) out.push_back(s.asInt());
        return out;
    }
};

// A try is free while free tries are left, then costs the next paid price in bonus rolls; a
// running game is answered again and costs nothing. The game is a tournament game of that id
// that runs until the period's end, and its result carries the place and tournament score.
TEST_F(ServerTournament, FreeAndPaidTriesInBonusRolls) {
    auto before = tournament("br_short_2");
    EXPECT_EQ(before.getText("configId"), "br_short_2");
    EXPECT_EQ(before.getInt("state"), 0);
    EXPECT_EQ(before.getText("endTime"), "2026-01-01 04:00:00");
    EXPECT_EQ(before.get("userInfo").getInt("attempts"), 0);
    EXPECT_FALSE(before.get("userInfo").has("rank"));

    int rolls = bonusRolls();
    auto first = join("br_short_2");
    ASSERT_EQ(first.getText("result"), "created") << first.dump();
    EXPECT_EQ(bonusRolls(), rolls) << "the first try is free";
    auto again = join("br_short_2");
    EXPECT_EQ(again.getText("result"), "already_created");
    EXPECT_EQ(again.getInt64("gameId"), first.getInt64("gameId"));
    EXPECT_EQ(bonusRolls(), rolls);

    std::string game = std::to_string(first.getInt64("gameId"));
    auto record = ann.call("loadGame", {{"gameId", game}}).get("game");
    EXPECT_EQ(record.getInt("type"), 1);
    EXPECT_EQ(record.getText("subType"), "br_short_2");
    EXPECT_EQ(record.getText("endTime"), "2026-01-01 04:00:00");
    bool listed = false;
    for (const auto& row : ann.call("getGameList").get("games").items())
        if (row.getInt64("id") == first.getInt64("gameId"))
            listed = row.getInt("type") == 1 && row.getText("sub_type") == "br_short_2" &&
                     row.getText("end_time") == "2026-01-01 04:00:00";
    EXPECT_TRUE(listed);

    box.clock().advance(kHour);
    play(first, 6, 0, 2);
    EXPECT_EQ(ann.call("loadGame", {{"gameId", game}}).get("game").getText("endTime"),
              "2026-01-01 04:00:00")
        << "a move does not move the tournament's end";
    int score = play(first, 6, 2, 13);
    auto result = ann.call("processGameResult", {{"gameId", game}});
    EXPECT_GT(result.get("game_result").getInt("score"), 0) << result.dump();
    EXPECT_EQ(result.get("tournamentInfo").getInt("score"), score);
    EXPECT_GE(result.get("tournamentInfo").getInt("rank"), 1);
    EXPECT_EQ(scoresOf(result.get("tournamentInfo")), std::vector<int>{score});

    for (int price : {2, 3, 5}) {
        rolls = bonusRolls();
        auto paid = join("br_short_2");
        ASSERT_EQ(paid.getText("result"), "created") << paid.dump();
        EXPECT_EQ(bonusRolls(), rolls - price);
        play(paid, 1);
    }
    EXPECT_EQ(tournament("br_short_2").get("userInfo").getInt("attempts"), 4);
}

// A paid try in chips that the balance does not cover is refused and changes nothing: no
// charge, no try counted, no game.
TEST_F(ServerTournament, APaidTryInChipsAndARefusedOne) {
    play(join("ch_short_1"), 3);
    ASSERT_EQ(chips(), 1000);
    auto paid = join("ch_short_1");
    ASSERT_EQ(paid.getText("result"), "created") << paid.dump();
    EXPECT_EQ(chips(), 0) << "the first paid try costs 1000 chips";
    play(paid, 4);

    std::size_t games = ann.call("getGameList").get("games").size();
    auto refused = join("ch_short_1");
    EXPECT_EQ(refused.getText("error"), "not_enough_chips") << refused.dump();
    EXPECT_FALSE(refused.has("gameId"));
    EXPECT_EQ(chips(), 0);
    EXPECT_EQ(tournament("ch_short_1").get("userInfo").getInt("attempts"), 2);
    EXPECT_EQ(ann.call("getGameList").get("games").size(), games);
    EXPECT_EQ(join("no_such_tournament").getText("error"), "unknown_tournament");
}

// "best" counts the two best tries, "sum" every try; "data"."scores" lists what counts.
TEST_F(ServerTournament, BothScoringTypes) {
    struct Case {
        const char* id;
        bool best;
    };
    for (const Case& c : {Case{"br_short_2", true}, Case{"br_daily_2", false}}) {
        SCOPED_TRACE(c.id);
        std::vector<int> scores;
        for (int face : {2, 5, 3}) scores.push_back(play(join(c.id), face));
        ASSERT_TRUE(scores[0] != scores[1] && scores[1] != scores[2] && scores[0] != scores[2]);
        auto info = tournament(c.id).get("userInfo");
        EXPECT_EQ(info.getInt("attempts"), 3);
        if (c.best) {
            std::vector<int> counted = scores;
            std::sort(counted.begin(), counted.end(), std::greater<>());
            counted.resize(2);
            EXPECT_EQ(info.getInt("score"), counted[0] + counted[1]);
            EXPECT_EQ(scoresOf(info), counted);
        } else {
            EXPECT_EQ(info.getInt("score"), scores[0] + scores[1] + scores[2]);
            EXPECT_EQ(scoresOf(info), scores);
        }
    }
}

// The table ranks the player among the server-side rivals, whose scores grow over the period:
// nobody but the player at its start, every rival by its end, and the same after a restart. A
// player placed below the top gets the rows around them.
TEST_F(ServerTournament, TheTableFillsWithRivalsOverThePeriod) {
    auto table = [&] { return ann.call("getTournamentTable", {{"tournamentId", "br_daily_2"}}); };
    int low = play(join("br_daily_2"), 1);
    auto opening = table();
    EXPECT_EQ(opening.getText("configId"), "br_daily_2");
    ASSERT_EQ(opening.get("tableTop").size(), 1u) << opening.dump();
    EXPECT_EQ(opening.get("tableTop").at(0).getInt64("user_id"), ann.userId());
    EXPECT_EQ(opening.get("tableTop").at(0).getInt("score"), low);
    EXPECT_TRUE(opening.get("tableLower").isNull());

    int previousRows = 0, previousSum = 0;
    for (std::int64_t hours : {6, 12, 18}) {
        box.clock().set(kStart + hours * kHour);
        auto now = table();
        auto top = now.get("tableTop").items();
        int sum = 0;
        for (std::size_t i = 0; i < top.size(); ++i) {
            EXPECT_EQ(top[i].getInt("rank"), static_cast<int>(i) + 1);
            if (i > 0) {
                EXPECT_LE(top[i].getInt("score"), top[i - 1].getInt("score"));
            }
            EXPECT_FALSE(top[i].getText("name").empty());
            sum += top[i].getInt("score");
        }
        EXPECT_GE(static_cast<int>(top.size()), previousRows) << hours;
        EXPECT_GE(sum, previousSum) << hours;
        previousRows = static_cast<int>(top.size());
        previousSum = sum;
    }
    box.clock().set(kStart + 24 * kHour - 1000);
    auto closing = table();
    ASSERT_EQ(closing.get("tableTop").size(), 10u);
    auto info = closing.get("userInfo");
    EXPECT_EQ(info.getInt("rank"), 13) << "twelve rivals, each above a game of ones";
    auto lower = closing.get("tableLower").items();
    ASSERT_EQ(lower.size(), 2u) << closing.dump();
    EXPECT_EQ(lower[0].getInt("rank"), 12);
    EXPECT_EQ(lower[1].getInt("rank"), 13);
    EXPECT_EQ(lower[1].getInt64("user_id"), ann.userId());
    EXPECT_EQ(tournament("br_daily_2").get("userInfo").getInt("rank"), 13);

    // The rivals' tries are kept nowhere: a restart, with another seed, draws the same table.
    box.options().seed = 99;
    ASSERT_TRUE(box.reopen());
    Probe again(*box.server());
    again.signIn(ann.deviceToken());
    EXPECT_EQ(again.call("getTournamentTable", {{"tournamentId", "br_daily_2"}}).dump(),
              closing.dump());
}

// At the period's end the unfinished try ends with what it scored, the player is ranked, and the
// prize is paid once on the claim: bonus rolls by the rank and a token; the statistics count the
// tournament under its kind.
TEST_F(ServerTournament, TheEndRanksThePlayerAndThePrizeIsPaidOnce) {
    auto joined = join("br_short_2");
    int partial = play(joined, 6, 0, 8);
    box.clock().set(kStart + 4 * kHour);

    std::string game = std::to_string(joined.getInt64("gameId"));
    EXPECT_EQ(ann.call("getGameStatus", {{"gameId", game}}).get("gameInfo").getInt("state"), 2);
    auto answer = tournament("br_short_2");
    EXPECT_EQ(answer.getText("endTime"), "2026-01-01 08:00:00");
    ASSERT_TRUE(answer.has("tournamentResult")) << answer.dump();
    auto result = answer.get("tournamentResult");
    EXPECT_EQ(result.getInt("score"), partial);
    int rank = result.getInt("rank");
    ASSERT_GE(rank, 1);
    int prize = rank == 1 ? 30 : rank == 2 ? 20 : rank == 3 ? 10 : rank <= 20 ? 3 : 0;
    EXPECT_EQ(result.get("reward").getInt("bonusRolls"), prize);
    EXPECT_EQ(result.get("reward").getInt("tokens"), 1);

    int rolls = bonusRolls();
    auto claim = ann.call("processTournamentResult",
                          {{"tournamentId", "br_short_2"}, {"processTokens", "1"}});
    ASSERT_TRUE(claim.has("tournamentResult")) << claim.dump();
    EXPECT_EQ(claim.get("tournamentResult").getInt("rank"), rank);
    EXPECT_EQ(bonusRolls(), rolls + prize);
    EXPECT_EQ(profile().get("tournaments").get("br_short_2").getInt("tokens"), 1);
    auto stats = profile().get("stats");
    auto kind = stats.get("tournaments").get("br_short");
    EXPECT_EQ(kind.getInt("count"), 1) << stats.dump();
    EXPECT_EQ(kind.getInt("max_game_score"), partial);
    EXPECT_EQ(kind.getInt("rolls"), 8);
    EXPECT_EQ(kind.get("ranks").getInt(std::to_string(rank)), rank <= 3 ? 1 : 0);
    EXPECT_FALSE(stats.get("games").get("standard").has("rolls"))
        << "a tournament game is no standard game";

    auto twice = ann.call("processTournamentResult",
                          {{"tournamentId", "br_short_2"}, {"processTokens", "1"}});
    EXPECT_EQ(twice.getText("error"), "no_result");
    EXPECT_EQ(bonusRolls(), rolls + prize);
    EXPECT_EQ(profile().get("tournaments").get("br_short_2").getInt("tokens"), 1);
    EXPECT_EQ(profile().get("stats").get("tournaments").get("br_short").getInt("count"), 1);
    auto after = tournament("br_short_2");
    EXPECT_FALSE(after.has("tournamentResult"));
    EXPECT_EQ(after.get("userInfo").getInt("attempts"), 0) << "a new period has begun";
}

// Tokens gather over periods; a whole set of five is exchanged for the set's worth (1 bonus roll
// in a short tournament), and fewer than five are refused.
TEST_F(ServerTournament, TokensGatherAndASetIsExchanged) {
    auto exchange = [&] {
        return ann.call("processTournamentTokens", {{"tournamentId", "ch_short_1"}});
    };
    for (int period = 0; period < 5; ++period) {
        box.clock().set(kStart + period * 4 * kHour);
        if (period == 4) {
            EXPECT_EQ(exchange().getText("error"), "not_enough_tokens");
        }
        play(join("ch_short_1"), 2 + period % 3);
        box.clock().set(kStart + (period + 1) * 4 * kHour);
        auto claim = ann.call("processTournamentResult",
                              {{"tournamentId", "ch_short_1"}, {"processTokens", "1"}});
        ASSERT_TRUE(claim.has("tournamentResult")) << claim.dump();
    }
    EXPECT_EQ(profile().get("tournaments").get("ch_short_1").getInt("tokens"), 5);
    int rolls = bonusRolls();
    auto traded = exchange();
    EXPECT_EQ(traded.getInt("tokens"), -5) << traded.dump();
    EXPECT_EQ(traded.getInt("bonusRolls"), 1);
    EXPECT_EQ(bonusRolls(), rolls + 1);
    EXPECT_EQ(profile().get("tournaments").get("ch_short_1").getInt("tokens"), 0);
    EXPECT_EQ(exchange().getText("error"), "not_enough_tokens");
    EXPECT_EQ(bonusRolls(), rolls + 1);
}

// A database of the second layout gains the tournaments' tables.
TEST(ServerTournamentSchema, TheSecondLayoutGainsTheTournamentTables) {
    auto dir = std::filesystem::path(testing::TempDir()) / "schema-tournaments";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string why;
    auto db = server::Database::open(dir / "server.db", &why);
    ASSERT_TRUE(db) << why;
    server::createSchema(*db, kStart);
    db->exec(
        "DROP TABLE tournament_entries; DROP TABLE tournament_tokens; PRAGMA user_version = 2");
    server::createSchema(*db, kStart);
    db->exec(
        "INSERT INTO tournament_entries(tournament, period, user_id) VALUES('br_short_2', 0, 1); "
        "INSERT INTO tournament_tokens(user_id, tournament, tokens) VALUES(1, 'br_short_2', 2)");
    auto version = db->prepare("PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), 5);
}

}  // namespace
