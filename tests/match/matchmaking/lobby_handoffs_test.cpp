// The match screen and its lobbies: New Game opens the phone's lobby once and slides it over the
// screen, the tablet's anew for each visit; a hand-off puts the match screen back and sends its
// request; a new-game request that finds the lobby open (a re-synchronisation behind it asks for
// one) opens nothing more and leaves no loading overlay up.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/node.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/tablet_new_game_screen.h"
#include "match/games/field_fixture.h"
#include "ui/popups.h"

namespace field_test {
namespace {

using core::GameData;

void someGames(FieldRun& f) {
    f.social().loggedIn = true;  // no sign-in prompt on the way
    f.field().gamesList = {row(1, GameData::STATE_OVER), row(2, GameData::STATE_RUNNING)};
    f.open(2);
}

std::size_t tabletLobbies(FieldRun& f) {
    engine::Node* layer = f.world().find("Canvas/New Game Layer");
    return layer == nullptr ? 0 : layer->childCount();
}

TEST(LobbyHandoffs, PhoneLobbyIsMadeOnceAndSlidesOverTheMatchScreen) {
    FieldRun f;
    someGames(f);
    f.field().NewGameClick(false);
    engine::Node* lobby = lobby::MobileNewGamePopupScript::gameObjectInst();
    ASSERT_NE(lobby, nullptr);
    EXPECT_LT(lobby->rect().anchoredPosition().x, 0) << "it comes in from the left";
    f.seconds(1);
    EXPECT_EQ(lobby->rect().anchoredPosition().x, 0);
    EXPECT_FALSE(f.root().activeSelf()) << "the match screen is hidden once covered";

    // A hand-off puts the match screen back at once and sends its request.
    auto* script = lobby->get<lobby::MobileNewGamePopupScript>();
    script->OnMatchGame(0);
    EXPECT_TRUE(f.root().activeSelf());
    EXPECT_EQ(f.root().rect().anchoredPosition().x, 0);
    EXPECT_FALSE(lobby->activeSelf());
    f.settle();
    EXPECT_EQ(f.server().of("matchGame").size(), 1u);

    // The next visit shows the same lobby again.
    f.answer("matchGame", R"({"result":"created","gameId":7})");
    f.field().NewGameClick(false);
    EXPECT_EQ(lobby::MobileNewGamePopupScript::gameObjectInst(), lobby);
    f.seconds(1);
    EXPECT_TRUE(lobby->activeSelf());
}

TEST(LobbyHandoffs, AHandOffDuringTheSlideKeepsTheMatchScreen) {
    FieldRun f;
    someGames(f);
    f.field().NewGameClick(false);
    f.seconds(0.3);
    lobby::MobileNewGamePopupScript::gameObjectInst()
        ->get<lobby::MobileNewGamePopupScript>()
        ->OnLoadGame(2);
    f.seconds(1);
    // The slide's end would hide the screen; the hand-off stopped it.
    EXPECT_TRUE(f.root().activeSelf());
    EXPECT_EQ(f.root().rect().anchoredPosition().x, 0);
}

TEST(LobbyHandoffs, ANewGameRequestBehindAnOpenLobbyLeavesNoOverlay) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        FieldOptions options;
        options.tablet = tablet;
        FieldRun f(options);
        someGames(f);
        f.field().NewGameClick(false);
        f.seconds(1);
        ASSERT_TRUE(f.lobbyOpened());

        // What a re-synchronisation does when it finds no game to open.
        ui::Popups::ShowLoading("Initialize");
        f.field().NewGameClick(true);
        f.seconds(1);
        EXPECT_FALSE(ui::Popups::loadingShown());
        EXPECT_TRUE(f.lobbyOpened());
        if (tablet) {
            EXPECT_EQ(tabletLobbies(f), 1u) << "no second lobby";
        }
    }
}

TEST(LobbyHandoffs, TabletLobbyClosesBeforeItsHandOffAndBringsTheStripBack) {
    FieldOptions options;
    options.tablet = true;
    options.strip = true;
    FieldRun f(options);
    someGames(f);
    f.field().NewGameClick(false);
    f.seconds(1);
    ASSERT_EQ(tabletLobbies(f), 1u);
    lobby::TabletNewGameScreen::current()->OnMatchSingleGame(100, 150);
    f.settle();
    ASSERT_EQ(f.server().of("startSingleChipsGame").size(), 1u);
    EXPECT_EQ(f.server().of("startSingleChipsGame")[0].param("goalScore"), "150");
    f.seconds(1);
    EXPECT_EQ(tabletLobbies(f), 0u);
    EXPECT_TRUE(f.strip().isShown);
}

}  // namespace
}  // namespace field_test
