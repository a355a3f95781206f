// A games-list row on a scene object: its texts, its pictures (mode pictures, the rival's picture
// through ImageManager, the VIP frame), the unread wobble and the tournament countdown.

#include <gtest/gtest.h>

#include <chrono>

#include "core/localization.h"
#include "core/utils_clock.h"
#include "engine/rect_transform.h"
#include "row_fixture.h"

namespace {

using core::GameData;
using row_test::RowRun;

constexpr int STD = GameData::GAME_TYPE_STANDARD;
constexpr int TRN = GameData::GAME_TYPE_TORUNAMENT;
constexpr int CHP = GameData::GAME_TYPE_CHIPS;

TEST(GameItemScript, StartNewRowShowsItsCallToActionAndTheModePicture) {
    RowRun run;
    // item() sets a row up for the games strip unless its second argument is true. The strip gives
    // a start-new row the picture of its mode; in the lobby the same row gets the random
    // opponent's.
    auto& strip = run.item(GameData::CreateStartNewGame(-1, CHP));
    EXPECT_FALSE(strip.node().find("Player name")->activeSelf());
    EXPECT_FALSE(strip.node().find("Game status")->activeSelf());
    EXPECT_TRUE(strip.node().find("Start new game")->activeSelf());
    EXPECT_EQ(RowRun::text(strip, "Start new game").text(), core::Loc::str("gameList_startChips"));
    // Compared with the script's own picture fields, so the test doesn't depend on the names the
    // template puts there.
    EXPECT_EQ(RowRun::image(strip, "Avatar/Avatar Image").sprite(),
              strip.pictures.startChipsAvatar);

    auto& inLobby = run.item(GameData::CreateStartNewGame(-1, CHP), true, "Lobby Item");
    EXPECT_EQ(RowRun::image(inLobby, "Avatar/Avatar Image").sprite(),
              inLobby.pictures.randomOpponentAvatar);

    // The same suggestion regenerated for another mode takes that mode's picture.
    strip.updateFields(GameData::CreateStartNewGame(-1, TRN));
    EXPECT_EQ(RowRun::image(strip, "Avatar/Avatar Image").sprite(),
              strip.pictures.startTournamentAvatar);
    // Start-new rows use pictures from the build, so none of the three set-ups may have asked the
    // transport for an address.
    EXPECT_TRUE(run.transport().urls.empty());
}

TEST(GameItemScript, RivalPictureIsAskedOncePerAddressAndALateOneIsDropped) {
    RowRun run;
    GameData r = row_test::row(STD, 1);
    auto& item = run.item(r);
    engine::Image& avatar = RowRun::image(item, "Avatar/Avatar Image");
    // Picture requests go through ImageManager's queue, which is worked off as frames run, so a
    // few frames pass before the transport is looked at.
    run.frames(7);
    ASSERT_EQ(run.transport().urls.size(), 1u);
    EXPECT_EQ(run.transport().urls[0], "https://pics.test/marta.png");

    // The rival changed their picture before the first one arrived.
    r.avatarUrl = "https://pics.test/marta2.png";
    // The transport holds its answers until told, so the first request is still open when the
    // second address is asked for. That makes it possible to answer the old one late.
    item.updateFields(r);
    run.frames(7);
    ASSERT_EQ(run.transport().urls.size(), 2u);
    // The late answer does arrive, but it is for an address the row no longer has. Drawing it
    // would show the wrong picture, and marking it loaded would hide that the new one is still
    // awaited.
    ASSERT_TRUE(run.transport().answer("https://pics.test/marta.png", run.png(150, 150)));
    run.frames(7);
    EXPECT_EQ(avatar.texture(), nullptr);
    EXPECT_FALSE(item.isAvatarLoaded);

    ASSERT_TRUE(run.transport().answer("https://pics.test/marta2.png", run.png(150, 150)));
    run.frames(7);
    EXPECT_NE(avatar.texture(), nullptr);
    EXPECT_TRUE(item.isAvatarLoaded);

    // Redraws of the same address ask for nothing more.
    item.updateFields(r);
    run.frames(7);
    EXPECT_EQ(run.transport().urls.size(), 2u);

    // A rival without an address shows the template's picture and asks for none.
    r.avatarUrl.clear();
    item.updateFields(r);
    run.frames(7);
    // The count stays at two and the downloaded texture goes, so the row doesn't keep the last
    // rival's picture. With nothing left to wait for, it counts as loaded.
    EXPECT_EQ(run.transport().urls.size(), 2u);
    EXPECT_EQ(avatar.texture(), nullptr);
    EXPECT_TRUE(item.isAvatarLoaded);
}

TEST(GameItemScript, VipFrameFollowsTheRivalsVipAndGoesWhenTheyHaveNone) {
    RowRun run;
    GameData r = row_test::row(STD, 1);
    // No picture address, so the frame is tested without requests for the rival's picture.
    r.avatarUrl.clear();
    r.vipId = "vip_1";
    auto& strip = run.item(r);
    engine::Node& frame = *strip.node().find("Vip Frame");
    EXPECT_TRUE(frame.activeSelf());
    // The VIP id leads to the shop item, and the item's avatar_frame names the sprite. A phone
    // lobby row adds "_mobile_ng" to it: "vip_1" gives "vip_gold" in the strip and
    // "vip_gold_mobile_ng" there.
    EXPECT_EQ(frame.get<engine::Image>()->sprite(), "vip_gold");

    auto& phoneLobby = run.item(r, true, "Lobby Item");
    EXPECT_EQ(phoneLobby.node().find("Vip Frame")->get<engine::Image>()->sprite(),
              "vip_gold_mobile_ng");

    // No VIP, an item without a frame picture, a picture the build lacks, an unknown item.
    for (std::optional<std::string> vip :
         {std::optional<std::string>{}, std::optional<std::string>{"vip_2"},
          std::optional<std::string>{"vip_3"}, std::optional<std::string>{"vip_9"}}) {
        // Each round first brings the frame back with "vip_1". Otherwise a frame hidden by the
        // round before would let the next one pass without doing anything.
        r.vipId = "vip_1";
        strip.updateFields(r);
        ASSERT_TRUE(frame.activeSelf());
        r.vipId = vip;
        strip.updateFields(r);
        EXPECT_FALSE(frame.activeSelf()) << vip.value_or("none");
    }
}

TEST(GameItemScript, UnreadResultWobblesUntilRead) {
    RowRun run;
    GameData r = row_test::row(STD, GameData::STATE_OVER);
    r.avatarUrl.clear();
    r.result = GameData::RESULT_WIN;
    // A finished game wobbles for as long as this flag says its result is still unread.
    r.needShowGameResult = true;
    auto& item = run.item(r);
    engine::Node& status = *item.node().find("Game status");
    EXPECT_TRUE(item.wobbling());
    run.frames(2);
    EXPECT_NE(status.rect().rotation(), 0.f);
    run.seconds(0.4);  // the shakes are over; the pause runs
    EXPECT_FLOAT_EQ(status.rect().rotation(), 0.f);
    // About 2.5 s after the start, past the pause, so the wobble is shown to repeat.
    run.seconds(2.1);  // and it shakes again
    EXPECT_NE(status.rect().rotation(), 0.f);

    // The flag is still set in this redraw. If it started a second wobble beside the first, one
    // could go on turning the status after the row is read.
    item.updateFields(r);  // a redraw keeps the one wobble
    item.setAsRead();
    EXPECT_FALSE(item.wobbling());
    EXPECT_FALSE(item.data->needShowGameResult);
    EXPECT_FLOAT_EQ(status.rect().rotation(), 0.f);
    // Longer than the 2.5 s in which the shakes came round again above, so a wobble still running
    // would have started anew.
    run.seconds(3);
    EXPECT_FLOAT_EQ(status.rect().rotation(), 0.f);
}

TEST(GameItemScript, TournamentCountdownTicksOnlyWhileShown) {
    RowRun run;
    GameData r = row_test::row(TRN, GameData::STATE_RUNNING);
    r.endTime = core::QX::Utils::LocalNow() + std::chrono::seconds(90);
    auto& item = run.item(r);
    engine::Text& status = RowRun::text(item, "Game status");
    const std::string first = status.text();
    EXPECT_EQ(first, lobby::tournamentTimeText(r.endTime));
    // Two seconds must pass before the hidden update: without them the text would be the same
    // whether or not the row ticked.
    run.seconds(2);
    item.setVisible(false, nullptr, false);
    item.updateTournamentTimer();
    EXPECT_EQ(status.text(), first);
    // Shown again, the row catches up at the next update: the text comes from the time left now,
    // about 88 of the 90 seconds, not from counting its own ticks.
    item.setVisible(true, &run.list(), false);
    item.updateTournamentTimer();
    EXPECT_NE(status.text(), first);
    EXPECT_EQ(status.text(), lobby::tournamentTimeText(r.endTime));
}

TEST(GameItemScript, AlignedStatusFollowsTheName) {
    RowRun run;
    auto& item = run.item(row_test::row(STD, 1));
    // Set before the text, because the status is placed when its text is set.
    item.needAlignStatus = true;
    item.setGameStatusText("Your move");
    engine::Text& status = RowRun::text(item, "Game status");
    const float nameX = item.node().find("Player name")->rect().anchoredPosition().x;
    // The status is moved right by half its own width, and the sum is cut to a whole unit: a name
    // at 100 and a text 81 wide give 140, not 140.5.
    EXPECT_FLOAT_EQ(status.node().rect().anchoredPosition().x,
                    std::trunc(nameX + status.preferredWidth() / 2));
}

TEST(GameItemScript, QuillmoorKeepsNamesAsWrittenAndColoursTheStartText) {
    RowRun run({core::ReskinVersion::Quillmoor, true});
    auto& item = run.item(row_test::row(STD, 1));
    // The blue edition would show this name in capitals.
    EXPECT_EQ(RowRun::text(item, "Player name").text(), "Marta");
    EXPECT_EQ(RowRun::text(item, "Game status").color(), item.colors().blueColor);
    // The start text takes its colour even here, on a row of a running game that doesn't show it.
    EXPECT_EQ(RowRun::text(item, "Start new game").color(), item.colors().greenColor);
}

TEST(GameItemScript, ARowWithoutAvatarWidgetSaysSoAndStillDraws) {
    RowRun run;
    engine::Node* bare = run.list().addChild("Bare");
    // The status child is made before Init, which looks the row's parts up by name. It is the only
    // part this row has.
    bare->addChild("Game status")->add<engine::Text>();
    auto* item = bare->add<lobby::GameItemScript>();
    item->Init(false, row_test::row(STD, 1));
    // The missing picture is logged with its full path from the root, and the status text below
    // shows that the rest of the set-up was still carried out.
    EXPECT_TRUE(run.log().contains("NOT FOUND: /Games List/Bare/Avatar/Avatar Image"));
    EXPECT_EQ(bare->find("Game status")->get<engine::Text>()->text(),
              core::Loc::str("gameList_yourMove"));
}

}  // namespace
