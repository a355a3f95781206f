// The tablet lobby: its fade-in and the one onOpen, the ways out (a game of the list, the close
// button, the hand-offs, the match screen) that each close it once, the tiles' mode screens that
// go with it, the top menu's buttons, its layout with chips or chips games switched off, and its
// texts in each edition and in three languages.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "tablet_lobby_fixture.h"
#include "ui/popups.h"
#include "ui/top_counters.h"

namespace {

using core::GameData;
using tablet_lobby_test::LobbyOptions;
using tablet_lobby_test::LobbyRun;
using tablet_lobby_test::row;

constexpr const char* kMenu = "Container/Menu Section/";

float fadeOf(engine::Node& n) {
    auto* g = n.get<engine::Graphic>();
    return g == nullptr ? -1 : g->fadeAlpha();
}

TEST(TabletLobby, FadesInAndRaisesOnOpenOnceFilled) {
    LobbyRun run;
    run.rows() = {row(7, GameData::STATE_RUNNING), row(8, GameData::STATE_OVER)};
    ASSERT_NE(run.show(), nullptr);
    EXPECT_EQ(run.lobby()->node().name(), "New Game Screen");
    EXPECT_EQ(run.lobby()->node().parent()->name(), "New Game Layer");

    // Halfway through the fade nothing is opaque yet and onOpen waits.
    run.seconds(0.2);
    engine::Node& tile = run.node("Container/Classic Game Type/Background");
    EXPECT_GT(fadeOf(tile), 0.0f);
    EXPECT_LT(fadeOf(tile), 1.0f);
    EXPECT_EQ(run.raised.opened, 0);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(fadeOf(tile), 1.0f);
    EXPECT_EQ(run.raised.opened, 1);
    run.seconds(2);
    EXPECT_EQ(run.raised.opened, 1);

    // Filled: the tiles, the shop, the counters, the season and the games.
    EXPECT_EQ(run.text("Container/Classic Game Type/Title"), "CLASSIC GAME");
    EXPECT_EQ(run.text("Container/Free Game Type/Tip"), "REACH THE GOAL SCORE ON YOUR OWN");
    EXPECT_EQ(run.text(std::string(kMenu) + "Shop Button/Text"), "SHOP");
    EXPECT_EQ(run.text(std::string(kMenu) + "Br Amount"), "12");
    EXPECT_EQ(run.text(std::string(kMenu) + "Ch Amount"),
              "$ 4\xE2\x80\x86"
              "500");
    EXPECT_EQ(run.text(std::string(kMenu) + "Profile Link/Full Name"), "PLAYER 4821");
    EXPECT_EQ(run.text("Container/Season Pass Button/Text").rfind("SEASON ", 0), 0u);
    EXPECT_FALSE(run.shown(std::string(kMenu) + "Promo1"));
    EXPECT_TRUE(run.shown("Container/Games List/Scroll panel/Children panel/Game Item 7"));
    EXPECT_TRUE(run.shown("Container/Games List/Scroll panel/Children panel/Game Item 8"));
    EXPECT_EQ(run.raised.closed, 0);
}

TEST(TabletLobby, ATapOnARowClosesOnceAndHandsTheRowOn) {
    struct Case {
        const char* what;
        std::shared_ptr<GameData> tapped;
        std::vector<int> loaded;
        std::vector<int> matched;
        std::vector<int> invited;
        int closes;
    };
    auto inviteWithId = row(-3, GameData::STATE_INVITE_SUGGESTION);
    inviteWithId->playerId = 55;
    auto inviteBySocialId = row(-4, GameData::STATE_INVITE_SUGGESTION);
    inviteBySocialId->playerSocialId = "fb-77";
    auto chipsStartNew = row(-2, GameData::STATE_START_NEW_SUGGESTION, GameData::GAME_TYPE_CHIPS);
    const Case cases[] = {
        {"a game", row(7, GameData::STATE_RUNNING), {7}, {}, {}, 1},
        {"a start-new row of any type", chipsStartNew, {}, {0}, {}, 1},
        {"an invitation with a server id", inviteWithId, {}, {55}, {55}, 1},
        // Without a server id the invitation goes through the social network, and the lobby
        // stays.
        {"an invitation by social id", inviteBySocialId, {}, {}, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyRun run;
        run.rows() = {c.tapped, row(9, GameData::STATE_RUNNING)};
        ASSERT_NE(run.show(), nullptr);
        run.seconds(0.6);
        run.tap("Container/Games List/Scroll panel/Children panel/Game Item " +
                std::to_string(c.tapped->id));
        // Handed on at once; the lobby fades out for 0.3 s before it goes.
        EXPECT_EQ(run.raised.loaded, c.loaded);
        EXPECT_EQ(run.raised.matched, c.matched);
        EXPECT_EQ(run.hub().invitedIds(), c.invited);
        EXPECT_EQ(run.raised.closed, 0);
        run.seconds(0.4);
        EXPECT_EQ(run.raised.closed, c.closes);
        EXPECT_EQ(lobby::TabletNewGameScreen::IsShown(), c.closes == 0);
        // The match screen closes a lobby that stayed; one that is gone closes no more.
        lobby::TabletNewGameScreen::Close();
        run.seconds(0.5);
        EXPECT_EQ(run.raised.closed, 1);
    }
}

TEST(TabletLobby, ASocialInvitationTellsHowItWent) {
    struct Case {
        const char* answer;
        std::size_t popups;
        std::vector<std::string> recorded;
    };
    for (const Case& c :
         {Case{"ok", 1, {"fb-77"}}, Case{"error", 1, {}}, Case{"cancelled", 0, {}}}) {
        SCOPED_TRACE(c.answer);
        LobbyRun run;
        auto invite = row(-4, GameData::STATE_INVITE_SUGGESTION);
        invite->playerSocialId = "fb-77";
        invite->playerToken = "tok-1";
        run.rows() = {invite};
        ASSERT_NE(run.show(), nullptr);
        run.social().inviteAnswer = c.answer;
        run.seconds(0.6);
        run.tap("Container/Games List/Scroll panel/Children panel/Game Item -4");
        run.seconds(1);
        EXPECT_EQ(run.social().invited,
                  (std::vector<std::pair<std::string, std::string>>{{"fb-77", "tok-1"}}));
        EXPECT_EQ(ui::Popups::shownCount(), c.popups);
        EXPECT_EQ(run.hub().invitedSocialIds(), c.recorded);
        EXPECT_TRUE(lobby::TabletNewGameScreen::IsShown());
        EXPECT_EQ(run.raised.matched, std::vector<int>{});
    }
}

TEST(TabletLobby, EveryWayOutClosesOnce) {
    LobbyRun run;
    run.rows() = {row(7, GameData::STATE_RUNNING)};
    lobby::TabletNewGameScreen* lobby = run.show();
    ASSERT_NE(lobby, nullptr);
    run.seconds(0.6);
    // The close button, then at once a hand-off, the match screen and the button again.
    run.tap("Container/Close Button");
    EXPECT_TRUE(lobby->closing());
    lobby->matchChipsGame(250);
    lobby::TabletNewGameScreen::Close();
    run.tap("Container/Close Button");
    run.seconds(0.2);
    EXPECT_EQ(run.raised.closed, 0);
    run.seconds(0.2);
    EXPECT_EQ(run.raised.closed, 1);
    EXPECT_EQ(run.raised.chipsBets, std::vector<int>{250});
    EXPECT_FALSE(lobby::TabletNewGameScreen::IsShown());
    run.seconds(1);
    EXPECT_EQ(run.raised.closed, 1);

    // A new visit makes a new lobby, whose hand-offs close it in turn.
    lobby = run.show();
    ASSERT_NE(lobby, nullptr);
    run.seconds(0.6);
    lobby->matchSingleGame(100, 180);
    lobby->openShop("chips");
    run.seconds(0.4);
    EXPECT_EQ(run.raised.closed, 2);
    EXPECT_EQ(run.raised.singles, (std::vector<std::pair<int, int>>{{100, 180}}));
    EXPECT_EQ(run.raised.shops, std::vector<std::string>{"chips"});
    EXPECT_EQ(run.raised.opened, 2);
}

TEST(TabletLobby, TilesOpenTheirModeScreensWhichCloseWithTheLobby) {
    struct Case {
        const char* tile;
        const char* screen;
    };
    for (const Case& c : {Case{"Classic Game Type", "Classic Game Screen"},
                          Case{"Chips Game Type", "Chips Game Screen"},
                          Case{"Free Game Type", "Single Game Screen"}}) {
        SCOPED_TRACE(c.tile);
        LobbyRun run;
        lobby::TabletNewGameScreen* lobby = run.show();
        ASSERT_NE(lobby, nullptr);
        run.seconds(0.6);
        run.tap(std::string("Container/") + c.tile);
        run.seconds(1);
        engine::Node* screen = run.popupsLayer().find(c.screen);
        ASSERT_NE(screen, nullptr);
        // The mode screen stands where the lobby stood, which has slid out to the left.
        EXPECT_NEAR(screen->rect().anchoredPosition().x, 0, 0.5f);
        EXPECT_NEAR(lobby->node().rect().anchoredPosition().x, -940, 0.5f);

        // The match screen leaves the lobby (a game picked elsewhere): the screen goes too.
        lobby::TabletNewGameScreen::Close();
        run.seconds(0.4);
        EXPECT_EQ(run.raised.closed, 1);
        EXPECT_FALSE(lobby::TabletNewGameScreen::IsShown());
        EXPECT_EQ(run.popupsLayer().find(c.screen), nullptr);
    }
}

TEST(TabletLobby, AGameStartedFromAModeScreenLeavesTheLobby) {
    LobbyRun run;
    ASSERT_NE(run.show(), nullptr);
    run.seconds(0.6);
    run.tap("Container/Classic Game Type");
    run.seconds(1);
    engine::Node* screen = run.popupsLayer().find("Classic Game Screen");
    ASSERT_NE(screen, nullptr);
    // The mode screen raises the lobby's own hand-off, which closes the lobby first.
    run.tap(*screen->find("Container/Random Opponent Panel/Button/Pill"));
    EXPECT_EQ(run.raised.matched, std::vector<int>{0});
    EXPECT_TRUE(run.lobby()->closing());
    run.seconds(0.4);
    EXPECT_EQ(run.raised.closed, 1);
    EXPECT_EQ(run.popupsLayer().find("Classic Game Screen"), nullptr);
}

TEST(TabletLobby, TheTopMenuReachesTheMatchScreen) {
    LobbyRun run;
    ASSERT_NE(run.show(), nullptr);
    run.seconds(0.6);
    run.tap(std::string(kMenu) + "Shop Button");
    run.tap(std::string(kMenu) + "Settings Button");
    run.tap(std::string(kMenu) + "Profile Link");
    EXPECT_EQ(run.hub().asked,
              (std::vector<std::string>{"shop bonus_rolls", "settings", "profile"}));
    // The tournaments tile slides its screen in over the lobby, which stays.
    run.tap("Container/Tournaments Game Type");
    run.seconds(1);
    EXPECT_EQ(run.popupsLayer().childCount(), 1u);
    EXPECT_TRUE(lobby::TabletNewGameScreen::IsShown());
    EXPECT_EQ(run.raised.closed, 0);
}

// The left edge of an object along its parent, and its right edge.
float leftOf(engine::Node& n) {
    return ui::TopCounters::leftOf(n);
}
float rightOf(engine::Node& n) {
    return leftOf(n) + n.rect().size().x;
}

TEST(TabletLobby, LayoutsHoldWithChipsOrChipsGamesOff) {
    struct Case {
        const char* what;
        bool chips;
        bool chipsGames;
        std::vector<std::pair<const char*, float>> tiles;  // shown tiles and their x
    };
    const Case cases[] = {
        {"everything on",
         true,
         true,
         {{"Tournaments", -343.5f}, {"Classic", -114.5f}, {"Chips", 114.5f}, {"Free", 343.5f}}},
        {"chips games off", true, false, {{"Tournaments", -114.5f}, {"Classic", 114.5f}}},
        {"chips off", false, false, {{"Tournaments", -114.5f}, {"Classic", 114.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyRun run({.chips = c.chips, .chipsGames = c.chipsGames, .bonusRolls = 1234567});
        ASSERT_NE(run.show(), nullptr);
        run.seconds(0.6);

        std::size_t shownTiles = 0;
        for (const char* tile : {"Tournaments", "Classic", "Chips", "Free"})
            shownTiles += run.shown(std::string("Container/") + tile + " Game Type");
        EXPECT_EQ(shownTiles, c.tiles.size());
        for (auto [tile, x] : c.tiles) {
            engine::Node& n = run.node(std::string("Container/") + tile + " Game Type");
            EXPECT_TRUE(n.activeInHierarchy()) << tile;
            EXPECT_FLOAT_EQ(n.rect().anchoredPosition().x, x) << tile;
            EXPECT_FLOAT_EQ(n.rect().anchoredPosition().y, 15) << tile;
        }

        // The counters are centred as one row, with the chips only when they are on, and a
        // long number pushes the chips along instead of running into them.
        engine::Node& menu = run.node(kMenu);
        engine::Node& brIcon = run.node(std::string(kMenu) + "Br Icon");
        engine::Node& brAmount = run.node(std::string(kMenu) + "Br Amount");
        engine::Node& chIcon = run.node(std::string(kMenu) + "Ch Icon");
        engine::Node& chAmount = run.node(std::string(kMenu) + "Ch Amount");
        EXPECT_EQ(chIcon.activeInHierarchy(), c.chips);
        EXPECT_EQ(chAmount.activeInHierarchy(), c.chips);
        const float brText = brAmount.get<engine::Text>()->preferredWidth();
        // The row: the icon, the amount's slot, the chips icon and amount.
        float rowEnd = rightOf(brIcon) + std::max(59.0f, brText + 10);
        if (c.chips) {
            EXPECT_GE(leftOf(chIcon), leftOf(brAmount) + brText);
            rowEnd = leftOf(chAmount) + chAmount.get<engine::Text>()->preferredWidth();
        }
        EXPECT_NEAR((leftOf(brIcon) + rowEnd) / 2, menu.rect().size().x / 2, 0.5f);

        // The settings button stands 10 left of the shop button.
        engine::Node& shop = run.node(std::string(kMenu) + "Shop Button");
        engine::Node& settings = run.node(std::string(kMenu) + "Settings Button");
        EXPECT_FLOAT_EQ(rightOf(settings), leftOf(shop) - 10);
    }
}

// Each edition's look, and every text of the lobby in its box in three languages (pictures of
// each when VANTOR_SHOTS names a folder).
TEST(TabletLobby, EditionsAndLanguagesFit) {
    for (const lobby_test::Edition& c : lobby_test::kEditions)
        for (const char* locale : {"en", "de", "ru"}) {
            SCOPED_TRACE(std::string(c.name) + " " + locale);
            LobbyRun run({.edition = c.edition, .locale = locale});
            auto start = row(-1, GameData::STATE_START_NEW_SUGGESTION);
            run.rows() = {row(7, GameData::STATE_RUNNING), row(8, GameData::STATE_OVER),
                          row(9, GameData::STATE_RUNNING, GameData::GAME_TYPE_SINGLE), start};
            run.rows()[1]->isYourMove = false;
            ASSERT_NE(run.show(), nullptr);
            run.seconds(1);

            const bool qm = c.edition == core::ReskinVersion::Quillmoor;
            const bool blue = c.edition == core::ReskinVersion::Blue;
            EXPECT_EQ(run.shown("QM Background"), qm);
            EXPECT_EQ(run.node(std::string(kMenu) + "Purple Thing").get<engine::Image>()->enabled(),
                      blue);
            const std::string name = run.text(std::string(kMenu) + "Profile Link/Full Name");
            EXPECT_EQ(name, qm ? "Player 4821" : "PLAYER 4821");
            auto* brAmount = run.node(std::string(kMenu) + "Br Amount").get<engine::Text>();
            EXPECT_EQ(brAmount->font() == "quillmoor", qm);
            EXPECT_EQ(brAmount->color() == core::Config::TopMenuBrAndChipsColor, !blue);

            EXPECT_EQ(lobby_test::unfitTexts(run.lobby()->node()), std::vector<std::string>{});
            run.shotIfAsked(std::string("tablet_lobby_") + c.name + "_" + locale + ".png");
        }
}

}  // namespace
