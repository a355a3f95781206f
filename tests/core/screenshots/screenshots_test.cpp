// The store-screenshot fixtures read back through the client's own parsers: the game record as a
// loaded game, the games list as its rows, and the names of each language.

#include "core/screenshots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/game.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "engine/json.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

using core::Game;
using core::GameData;
using core::Screenshots;
using core::QX::Utils::LocalNow;

// Feeds the fixtures' JSON strings to Game and GameData and compares the loaded objects with
// literal values, then checks the name getters in three languages. Each test builds a
// ScreenshotsRun first, because the expected ids, names and addresses depend on the player,
// language and server it writes into shared singletons. JSON goes through the parse helper, which
// also checks that no template marker is left in the text.
constexpr int kPlayerId = 4242;
constexpr const char* kServer = "http://127.0.0.1:8080";

// A run on the build's content in one language, with a signed-in player and the local server's
// address.
class ScreenshotsRun {
public:
    // Members are built before this body runs, so the test application already exists when the
    // singletons are filled. currentLang is set as well as load being called, so the tests do not
    // rely on load to set it.
    explicit ScreenshotsRun(const std::string& language) {
        core::Localization* localization = core::Localization::Instance();
        localization->load(language);
        localization->currentLang = language;
        core::Profile::Instance()->id = kPlayerId;
        core::Config::SetServerBaseUrl(kServer);
    }

    // Must stay above log: members are built in declaration order and log takes its logger from
    // run.app(). Destruction runs in reverse, so the watch ends before the application it watches.
    testing_support::TestRun run;
    testing_support::LogWatch log{run.app().log()};
};

// Malformed text is a non-fatal failure and yields a default Json, so the caller goes on to its
// own ASSERT and an empty optional is never dereferenced.
engine::Json parse(const std::string& text) {
    std::string error;
    std::optional<engine::Json> value = engine::Json::parse(text, &error);
    EXPECT_TRUE(value.has_value()) << error << " in " << text;
    // The search is on the raw text, so a fixture with an array directly inside an array, such as
    // [[1,2]], would fail here too.
    EXPECT_EQ(text.find("[["), std::string::npos) << "a placeholder is left in " << text;
    return value.value_or(engine::Json());
}

// For "a2" the result is kServer followed by /avatars/a2.png.
std::string avatar(const char* name) {
    return std::string(kServer) + "/avatars/" + name + ".png";
}

TEST(ScreenshotFixtures, TheGameRecordLoadsAsThePlayersGame) {
    ScreenshotsRun r("en");
    Game game;
    ASSERT_TRUE(game.Parse(parse(Screenshots::GetGameJsonString())));
    EXPECT_EQ(game.id, 12101566);
    EXPECT_EQ(game.userId, kPlayerId);
    // Both userId and nextTurn come out as the id set in the profile, 4242, so the loaded game
    // belongs to whoever is signed in and it is that player's turn.
    EXPECT_EQ(game.nextTurn, kPlayerId);
    EXPECT_TRUE(game.isOurMove());
    EXPECT_EQ(game.rivalId, -39615);
    EXPECT_EQ(game.rivalName, "DANIEL");
    EXPECT_EQ(game.rivalUrl, avatar("a2"));
    EXPECT_EQ(game.state, Game::STATE_RUNNING);
    EXPECT_EQ(game.type, Game::GAME_TYPE_STANDARD);
    EXPECT_EQ(game.roll.dice, (std::vector<int>{6, 6, 6, 6, 1}));
    // The whole map is compared, so an extra cell fails as much as a missing or changed one.
    EXPECT_EQ(game.userCells, (Game::CellMap{{"upper_1s", 1},
                                             {"upper_2s", 6},
                                             {"upper_3s", 9},
                                             {"upper_5s", 15},
                                             {"large_straight", 90}}));
    // at throws on a missing key, so a record without this cell fails by exception rather than by
    // comparison.
    EXPECT_EQ(game.rivalCells.at("full_house"), 25);
    EXPECT_EQ(game.moves(), 10);
    EXPECT_EQ(game.userSum, 19);
    EXPECT_EQ(game.rivalSum, 65);
    EXPECT_EQ(game.userLevel, 2);
    EXPECT_EQ(game.userPowerupsAvailable, std::vector<std::string>{"bonus_roll"});
    EXPECT_TRUE(game.rematchAvailable);
    EXPECT_FALSE(game.endTime());
    EXPECT_EQ(game.lastMoveCellName, "full_house");
    // Has to be an ASSERT, since the next line dereferences the time.
    ASSERT_TRUE(game.lastMoveTime);
    EXPECT_EQ(core::QX::Utils::FormatServerDate(*game.lastMoveTime), "2019-03-17 14:34:46");
}

TEST(ScreenshotFixtures, TheGamesListReadsAsFiveRowsWithTournamentsEndingFromNow) {
    ScreenshotsRun r("en");
    // Read before the fixture is built, so the "now" inside the fixture cannot be earlier than
    // this one.
    core::DateTime before = LocalNow();
    std::vector<std::shared_ptr<GameData>> rows =
        GameData::ReadList(parse(Screenshots::GetGameListJsonString()));
    // Ends the test on a wrong count, as the code below indexes rows and expected side by side.
    ASSERT_EQ(rows.size(), 5u);

    struct Row {
        int id;
        std::string name;
        std::string avatar;
        bool yourMove;
        int type;
        std::string subType;
    };
    const Row expected[] = {
        {12101566, "DANIEL", avatar("a2"), true, GameData::GAME_TYPE_STANDARD, ""},
        {12101567, "Sofia", avatar("a3"), true, GameData::GAME_TYPE_STANDARD, ""},
        {12101568, "Lucas", avatar("a4"), false, GameData::GAME_TYPE_STANDARD, ""},
        {9370364, core::Loc::str("gameList_someone"), GameData::UNKNOWN_PLAYER_AVATAR_URL, true,
         GameData::GAME_TYPE_TORUNAMENT, "br_daily"},
        {9370365, core::Loc::str("gameList_someone"), GameData::UNKNOWN_PLAYER_AVATAR_URL, true,
         GameData::GAME_TYPE_TORUNAMENT, "br_short"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GameData& row = *rows[i];
        const Row& want = expected[i];
        EXPECT_EQ(row.id, want.id) << i;
        EXPECT_EQ(row.playerName, want.name) << i;
        EXPECT_EQ(row.avatarUrl, want.avatar) << i;
        EXPECT_EQ(row.isYourMove, want.yourMove) << i;
        EXPECT_EQ(row.type, want.type) << i;
        EXPECT_EQ(row.subType, want.subType) << i;
        EXPECT_EQ(row.state, GameData::STATE_RUNNING) << i;
        EXPECT_FALSE(row.isTutorial) << i;
        EXPECT_FALSE(row.needShowGameResult) << i;
        EXPECT_TRUE(row.created) << i;
        // Checks both directions: rows 3 and 4 must have an end time, and rows 0 to 2 must not.
        EXPECT_EQ(row.endTime.has_value(), want.type == GameData::GAME_TYPE_TORUNAMENT) << i;
    }

    // The end times are written to the second: within a second before now + the span.
    using namespace std::chrono;
    // With before at 12:00:00.7 and a span of 30 minutes, a written time of 12:30:00 passes, lying
    // between 12:29:59.7 and 12:30:01.7. The ASSERT leaves only the lambda, which has to return
    // void for it to compile.
    auto endsIn = [&](const GameData& row, core::TimeSpan span) {
        ASSERT_TRUE(row.endTime);
        EXPECT_LE(*row.endTime, before + span + seconds(1));
        EXPECT_GT(*row.endTime, before + span - seconds(1));
    };
    endsIn(*rows[3], hours(5));
    endsIn(*rows[4], minutes(30));

    // Every call starts from now again.
    r.run.frames(180);
    std::vector<std::shared_ptr<GameData>> later =
        GameData::ReadList(parse(Screenshots::GetGameListJsonString()));
    ASSERT_EQ(later.size(), 5u);
    ASSERT_TRUE(later[4]->endTime);
    // Both times are whole seconds, so their difference can fall up to a second short of the time
    // that passed.
    EXPECT_GE(*later[4]->endTime - *rows[4]->endTime, seconds(2));
}

TEST(ScreenshotFixtures, NamesFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* profileName;
        const char* firstName;
        const char* lastName;
        const char* rival;
        const char* levelWord;
        const char* exp;
        std::vector<std::string> friendNames;
    };
    // German shares the English names and level word and differs only in the unit of experience;
    // Russian has its own text in every column.
    const Case cases[] = {
        {"en",
         "EMMA CARTER",
         "Emma",
         "Carter",
         "DANIEL",
         "LEVEL",
         "118540 / 123000 XP",
         {"Oliver Hayes", "Chloe Turner", "Mateo Silva", "Hannah Brooks"}},
        {"de",
         "EMMA CARTER",
         "Emma",
         "Carter",
         "DANIEL",
         "LEVEL",
         "118540 / 123000 EP",
         {"Oliver Hayes", "Chloe Turner", "Mateo Silva", "Hannah Brooks"}},
        {"ru",
         "АННА СОКОЛОВА",
         "Анна",
         "Соколова",
         "ДМИТРИЙ",
         "УРОВЕНЬ",
         "118540 / 123000 ОПЫТ",
         {"Алексей Морозов", "Мария Волкова", "Иван Петров", "Ольга Кузнецова"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Built inside the loop, so each language gets a fresh application and the previous one is
        // gone before the next starts.
        ScreenshotsRun r(c.language);
        EXPECT_EQ(Screenshots::getProfileName(), c.profileName);
        EXPECT_EQ(Screenshots::getProfileFirstName(), c.firstName);
        EXPECT_EQ(Screenshots::getProfileLastName(), c.lastName);
        EXPECT_EQ(Screenshots::getRivalFirstName(), c.rival);
        // The second and third rivals keep the same Latin spelling in all three languages, unlike
        // the first.
        EXPECT_EQ(Screenshots::getRivalFirstName_2(), "Sofia");
        EXPECT_EQ(Screenshots::getRivalFirstName_3(), "Lucas");
        EXPECT_EQ(Screenshots::getProfileLevel(), std::string("7 ") + c.levelWord);
        EXPECT_EQ(Screenshots::getRivalLevel(), std::string("9 ") + c.levelWord);
        EXPECT_EQ(Screenshots::getProfileExp(), c.exp);
        EXPECT_EQ(Screenshots::getProfileAvatarUrl(), avatar("a1"));
        EXPECT_EQ(Screenshots::getRivalAvatarUrl_3(), avatar("a4"));

        std::vector<core::Friend> friends = Screenshots::getFriends();
        ASSERT_EQ(friends.size(), 4u);
        const std::int64_t chips[] = {15000, 13000, 7500, 0};
        const int levels[] = {51, 47, 47, 0};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(friends[i].id, i + 1);
            EXPECT_EQ(friends[i].firstName + " " + friends[i].lastName, c.friendNames[i]);
            EXPECT_EQ(friends[i].chips, chips[i]);
            EXPECT_EQ(friends[i].level, levels[i]);
            // Friends' pictures follow on from a1 to a4: i = 0 gives a5 and i = 3 gives a8. The
            // temporary string lives until the full expression ends, so its c_str() is valid
            // inside avatar.
            EXPECT_EQ(friends[i].avatarUrl, avatar(("a" + std::to_string(i + 5)).c_str()));
        }

        // The rival's name reaches the loaded game in the language's letters.
        Game game;
        ASSERT_TRUE(game.Parse(parse(Screenshots::GetGameJsonString())));
        EXPECT_EQ(game.rivalName, c.rival);
    }
}

}  // namespace
