// The season rewards popup as the lobbies open it: the rows and the divider for a season record,
// a claim by tap with the server's answer, refused and repeated claims, the divider's move when a
// level is finished, and the pass button with the offer it opens.

#include "shop/season_rewards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "rewards_fixture.h"
#include "shop/season_pass.h"
#include "ui/popups.h"

namespace {

using rewards_test::Level;
using rewards_test::RewardsRun;
using rewards_test::RunSetup;
using rewards_test::seasonRecord;
using shop::SeasonRewardItemScript;
using shop::SeasonRewardsPopup;
using shop_testing::textAt;

// A null root or a path that finds nothing counts as not shown, and so does a node whose ancestor
// is inactive. An expectation of "not shown" therefore also passes for a misspelt path, so pair it
// with one that expects a node to be shown.
bool shown(engine::Node* root, const std::string& path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n != nullptr && n->activeInHierarchy();
}

// Rows are matched by their level field and not by their place in the list. The result is null for
// a level without a row, and most callers dereference it at once, so they must ask only for levels
// the configuration has.
SeasonRewardItemScript* row(SeasonRewardsPopup* popup, int level) {
    for (const auto& item : popup->items())
        if (item && item->level == level) return item.get();
    return nullptr;
}

// The level of the row just above the divider, by position; -1 without a divider.
int levelAboveLock(SeasonRewardsPopup* popup) {
    engine::Node* lock = popup->lock();
    if (lock == nullptr) return -1;
    const float top = lock->rect().anchoredPosition().y;
    for (const auto& item : popup->items()) {
        const engine::RectTransform& r = item->node().rect();
        // A row's y minus its height is its lower edge, and the divider belongs to the row whose
        // lower edge it touches. A row at y -100 with height 50 matches a divider at -150; half a
        // unit of slack absorbs float rounding.
        if (std::abs(r.anchoredPosition().y - r.size().y - top) < 0.5f) return item->level;
    }
    // A divider exists but touches no row's lower edge, for instance halfway through a move. The
    // separate value keeps this apart from having no divider at all.
    return -2;
}

// The assertion needs a void function and leaves only this helper, so the calling test runs on
// after a missing row. The helper just taps; callers let some time run before they count the
// requests.
void tapCell(RewardsRun& run, SeasonRewardsPopup* popup, int level, bool pass) {
    SeasonRewardItemScript* item = row(popup, level);
    ASSERT_NE(item, nullptr) << "no row " << level;
    run.tap(*item->node().find(pass ? "Pass Reward" : "Free Reward"));
}

// The reward is a bare JSON member without braces, such as "br": 3, because it is pasted between
// "ok" and "season". The season is the whole new record, which the tests then expect to find in
// the profile.
std::string claimAnswer(const std::string& reward, const engine::Json& season) {
    return R"({"ok": true, )" + reward + R"(, "season": )" + season.dump() + "}";
}

TEST(SeasonRewards, TheRowsAndTheDividerFollowTheSeasonRecord) {
    struct Case {
        const char* name;
        std::vector<Level> levels;
        bool pass;
        int lockBelow;    // the level above the divider; -1: no divider
        int enabledRows;  // rows from the top with the normal look
        int freeReady;    // the level whose free cell pulses; -1: none
        int passReady;    // likewise for the pass cell
        int passLocks;    // rows from the top with the pass lock
    };
    // In the first case levels 0 and 1 are finished and claimed and level 2 has a free reward
    // waiting, so the divider sits below row 2, rows 0 to 2 are enabled and all three show the
    // pass lock. In the third the pass makes level 0's unclaimed pass reward count, which holds
    // the divider below row 0 although the record reaches level 2.
    const Case cases[] = {
        {"level 2, free rewards of 0 and 1 taken, no pass",
         {{10, true, false}, {10, true, false}, {3, false, false}},
         false,
         2,
         3,
         2,
         -1,
         3},
        {"level 2 all taken without the pass: the divider below the current level",
         {{10, true, false}, {10, true, false}, {4, true, false}},
         false,
         2,
         3,
         -1,
         -1,
         3},
        {"with the pass, level 0's pass reward waits",
         {{10, true, false}, {10, true, true}, {3, false, false}},
         true,
         0,
         1,
         -1,
         0,
         0},
        {"a new season", {{0, false, false}}, false, 0, 1, 0, -1, 1},
        {"no season record", {}, false, -1, 0, -1, -1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsRun run;
        // The last case leaves the profile's season untouched, which is how a missing record is
        // played. The record has to be in place before the popup opens, since the rows are checked
        // right after that.
        if (!c.levels.empty() || c.pass) run.profile().season = seasonRecord(c.levels, c.pass);
        SeasonRewardsPopup* popup = run.openRewards();
        ASSERT_NE(popup, nullptr);
        // The default configuration has twelve levels. This must stop the test on a mismatch,
        // because the loop below dereferences the row of each level from 0 to 11.
        ASSERT_EQ(popup->items().size(), 12u);
        EXPECT_EQ(levelAboveLock(popup), c.lockBelow);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            SeasonRewardItemScript* item = row(popup, i);
            engine::Node* n = &item->node();
            EXPECT_EQ(n->name(), "Season Reward Item " + std::to_string(i));
            EXPECT_EQ(item->IsDisabled(), i >= c.enabledRows);
            EXPECT_EQ(shown(n, "Free Reward/Bkg/Locked"), i >= c.enabledRows);
            EXPECT_EQ(shown(n, "Free Reward/Bkg/Normal"), i < c.enabledRows);
            EXPECT_EQ(item->IsHighlighted(false), i == c.freeReady);
            EXPECT_EQ(item->IsHighlighted(true), i == c.passReady);
            // Without a season record the pass lock is expected on all twelve rows although none
            // is enabled; in the other cases it stays within the enabled rows.
            EXPECT_EQ(item->IsLocked(true), i < c.passLocks);
            EXPECT_FALSE(item->IsLocked(false));
            // Rewards below the divider don't show as received even when the record says so: in
            // the pass case level 1 is claimed, but the divider is below row 0. The size check
            // also guards the indexing in the next two expectations.
            bool taken = i < static_cast<int>(c.levels.size()) && i <= c.lockBelow;
            EXPECT_EQ(item->IsReceived(false), taken && c.levels[i].free);
            EXPECT_EQ(item->IsReceived(true), taken && c.levels[i].pass);
            // Level 0 shows the mark and every fifth level the highlighted disc.
            EXPECT_EQ(shown(n, "No Level"), i == 0);
            EXPECT_EQ(shown(n, "Level"), i != 0);
            EXPECT_EQ(shown(n, "Level Bkg Highlight"), i % 5 == 0);
            EXPECT_EQ(shown(n, "Level Bkg Normal"), i % 5 != 0);
            // The configuration's rewards.
            EXPECT_EQ(textAt(n, "Free Reward/Amount"), std::to_string(i + 1));
            EXPECT_EQ(shown(n, "Pass Reward/Chips"), i % 2 == 1);
            EXPECT_EQ(shown(n, "Pass Reward/Br"), i % 2 == 0);
            // Row 3 gives 400 chips and row 2 gives 6 bonus rolls.
            EXPECT_EQ(textAt(n, "Pass Reward/Amount"),
                      std::to_string(i % 2 == 1 ? 100 * (i + 1) : 2 * (i + 1)));
        }
        // Nothing ready, nothing sent: a tap on a received, locked or disabled cell.
        if (c.freeReady != 0) tapCell(run, popup, 0, false);
        // The pass cell of row 1 is locked or disabled in each case, and row 3 lies past the
        // enabled rows in all of them. Row 0's free cell is left out for a new season, where it is
        // ready and a tap would send a claim.
        tapCell(run, popup, 1, true);
        tapCell(run, popup, 3, false);
        run.seconds(0.5);
        EXPECT_TRUE(run.server().claims().empty());
    }
}

TEST(SeasonRewards, TheHeaderShowsTheSeasonTheTimeLeftAndTheBadge) {
    RewardsRun run;
    run.profile().season = seasonRecord({{10, true, false}, {6, false, false}}, false);
    SeasonRewardsPopup* popup = run.openRewards();
    engine::Node* root = &popup->node();
    EXPECT_EQ(textAt(root, "Header/Title"),
              "SEASON " + std::to_string(core::Platform::Instance()->GetSeasonNumber()));
    // The fixture's season ends in 51 hours, which is 2 days and 3 hours.
    EXPECT_EQ(textAt(root, "Header/Time Left"), "SEASON ENDS IN: 2d 3h");
    // The badge counts levels from 1, so the record's second entry, index 1, reads 2; its 6 stars
    // are shown out of 10.
    EXPECT_EQ(textAt(root, "Season Pass/Level/Text"), "2");
    EXPECT_EQ(textAt(root, "Season Pass/Stars"), "6/10");
    EXPECT_EQ(textAt(root, "Season Pass Button/Text"), "SEASON PASS");
    EXPECT_EQ(textAt(root, "Free Btn/Text"), "FREE");
}

TEST(SeasonRewards, MissingConfigurationShowsNoRows) {
    // The first configuration lacks the season pass altogether, and the second has levels that are
    // a string instead of a list. Both must give an empty list and not a failed opening.
    for (const char* config : {R"({})", R"({"season_pass": {"levels": "none"}})"}) {
        RunSetup setup;
        setup.config = config;
        RewardsRun run(setup);
        run.profile().season = seasonRecord({{4, false, false}}, false);
        SeasonRewardsPopup* popup = run.openRewards();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->items().empty());
        EXPECT_EQ(popup->lock(), nullptr);
        EXPECT_EQ(popup->itemsHeight(), 0);
        // The badge comes from the season record, so it still works without configured levels: one
        // entry reads 1.
        EXPECT_EQ(textAt(&popup->node(), "Season Pass/Level/Text"), "1");
    }
}

TEST(SeasonRewards, ClaimingCreditsTheRewardAndMovesTheDividerOnceTheLevelIsFinished) {
    struct Case {
        int stars;
        bool moves;
    };
    // Both runs claim the same free reward of level 2. With 7 stars the level is unfinished and
    // the divider stays below row 2; with 10 it moves below row 3.
    for (Case c : {Case{7, false}, Case{10, true}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        RewardsRun run;
        run.profile().season =
            seasonRecord({{10, true, false}, {10, true, false}, {c.stars, false, false}}, false);
        SeasonRewardsPopup* popup = run.openRewards();
        EXPECT_EQ(levelAboveLock(popup), 2);
        // This is longer than the pause before the divider moves on opening, so it shows that a
        // waiting free reward holds the divider even at 10 stars.
        run.seconds(1.5);
        EXPECT_EQ(levelAboveLock(popup), 2) << "the level's free reward waits";

        tapCell(run, popup, 2, false);
        run.seconds(0.3);
        ASSERT_EQ(run.server().claims().size(), 1u);
        EXPECT_EQ(run.server().claims()[0].param("type"), "free");
        // The server gets the level counted from 0, unlike the number on the badge.
        EXPECT_EQ(run.server().claims()[0].param("level"), "2");
        EXPECT_TRUE(popup->claiming());

        engine::Json season =
            seasonRecord({{10, true, false}, {10, true, false}, {c.stars, true, false}}, false);
        run.answer(claimAnswer(R"("br": 3)", season));
        // The fixture starts with 10 bonus rolls and the answer grants 3.
        EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), 13);
        EXPECT_EQ(run.profile().season.dump(), season.dump());
        EXPECT_EQ(run.hub().counters, 1);
        EXPECT_FALSE(popup->claiming());
        SeasonRewardItemScript* claimed = row(popup, 2);
        EXPECT_TRUE(claimed->IsReceived(false));
        EXPECT_FALSE(claimed->IsHighlighted(false));
        // The badge shows the new record: the next level and its stars.
        EXPECT_EQ(textAt(&popup->node(), "Season Pass/Level/Text"), "3");

        run.seconds(1);
        EXPECT_EQ(levelAboveLock(popup), c.moves ? 3 : 2);
        // The record has no entry for level 3, yet its free reward becomes ready once level 2 is
        // finished and claimed. In the 7 star run the row stays disabled, without pulse or pass
        // lock.
        SeasonRewardItemScript* next = row(popup, 3);
        EXPECT_EQ(next->IsDisabled(), !c.moves);
        EXPECT_EQ(next->IsHighlighted(false), c.moves);
        EXPECT_EQ(next->IsLocked(true), c.moves) << "the pass lock comes with the normal look";
        EXPECT_TRUE(row(popup, 4)->IsDisabled());
        EXPECT_EQ(popup->itemBeforeLock(), c.moves ? next : claimed);

        if (!c.moves) continue;
        // The next level's free reward, claimed in turn: the server says what it grants.
        tapCell(run, popup, 3, false);
        run.seconds(0.3);
        ASSERT_EQ(run.server().claims().size(), 2u);
        EXPECT_EQ(run.server().claims()[1].param("level"), "3");
        season = seasonRecord(
            {{10, true, false}, {10, true, false}, {10, true, false}, {0, true, false}}, false);
        // The configuration promises 4 bonus rolls for level 3, but the answer grants 250 chips.
        // The balance going from 1000 to 1250 shows that the credit follows the answer.
        run.answer(claimAnswer(R"("chips": 250)", season));
        EXPECT_EQ(run.profile().chips, 1250);
        EXPECT_TRUE(row(popup, 3)->IsReceived(false));
        run.seconds(1);
        EXPECT_EQ(levelAboveLock(popup), 3) << "level 3 has no stars yet";
    }
}

TEST(SeasonRewards, AnAnswerAfterTheCloseIsStillCredited) {
    RewardsRun run;
    run.profile().season = seasonRecord({{3, false, false}}, false);
    SeasonRewardsPopup* popup = run.openRewards();
    tapCell(run, popup, 0, false);
    run.seconds(0.3);
    ASSERT_EQ(run.server().claims().size(), 1u);
    // The claim is still held by the server here. Once the popup has closed, its pointer must not
    // be used, so the checks below read only the run, the profile and the hub.
    run.tap(*popup->node().find("Close Button"));
    run.seconds(0.5);
    ASSERT_EQ(run.closed, 1);
    engine::Json season = seasonRecord({{3, true, false}}, false);
    run.answer(claimAnswer(R"("chips": 40)", season));
    EXPECT_EQ(run.profile().chips, 1040);
    EXPECT_EQ(run.profile().season.dump(), season.dump());
    EXPECT_EQ(run.hub().counters, 1);
}

TEST(SeasonRewards, OnOpeningAFinishedLevelMovesTheDividerAfterAPause) {
    RewardsRun run;
    // Twelve stars finish a level just as ten do, and nothing is left to claim, so the divider
    // moves without a tap.
    run.profile().season = seasonRecord({{10, true, false}, {12, true, false}}, false);
    SeasonRewardsPopup* popup = run.openRewards();
    // Opening has already run 0.6 seconds, so the divider must still be in its old place about 0.7
    // seconds after the popup was asked for.
    run.seconds(0.1);
    EXPECT_EQ(levelAboveLock(popup), 1);
    EXPECT_TRUE(row(popup, 2)->IsDisabled());
    run.seconds(1);
    EXPECT_EQ(levelAboveLock(popup), 2);
    EXPECT_FALSE(row(popup, 2)->IsDisabled());
    EXPECT_TRUE(row(popup, 2)->IsHighlighted(false));
    EXPECT_FALSE(row(popup, 2)->IsHighlighted(true)) << "no pass";
    EXPECT_EQ(popup->itemAfterLock(), row(popup, 3));
}

TEST(SeasonRewards, ARefusedClaimChangesNothingAndTheCellStaysReady) {
    // An accepted claim needs both a positive "ok" and a season record. The third body has a
    // season but is refused, the fourth says ok and names a reward but has no season, and the last
    // is not JSON at all.
    const char* refusals[] = {
        R"({"error": "already_received"})",
        R"({"res": false})",
        R"({"ok": false, "season": {"levels": []}})",
        R"({"ok": true, "br": 3})",
        "<html>busy</html>",
    };
    for (const char* body : refusals) {
        SCOPED_TRACE(body);
        RewardsRun run;
        run.profile().season = seasonRecord({{10, true, false}, {3, false, false}}, false);
        const std::string before = run.profile().season.dump();
        SeasonRewardsPopup* popup = run.openRewards();
        engine::Node* popupNode = &popup->node();

        tapCell(run, popup, 1, false);
        // This tap comes while the first claim is still open and must not send another.
        tapCell(run, popup, 1, false);
        run.seconds(0.5);
        EXPECT_EQ(run.server().claims().size(), 1u) << "a second tap while claiming";

        run.answer(body);
        EXPECT_EQ(run.profile().season.dump(), before);
        EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), 10);
        EXPECT_EQ(run.profile().chips, 1000);
        EXPECT_EQ(run.hub().counters, 0);
        EXPECT_FALSE(row(popup, 1)->IsReceived(false));
        EXPECT_TRUE(row(popup, 1)->IsHighlighted(false));

        engine::Node* info = ui::Popups::top();
        ASSERT_NE(info, popupNode) << "the player is told";
        EXPECT_EQ(textAt(info, "Ribbon/Text"), "NO REWARD");
        // The message lies on top of the rewards popup and has to be closed before the cell can be
        // tapped again.
        run.tap(*info->find("Close Button"));
        run.seconds(0.5);
        ASSERT_EQ(ui::Popups::top(), popupNode);

        tapCell(run, popup, 1, false);
        run.seconds(0.3);
        // The server's list keeps answered requests, so 2 means the refused claim plus one new
        // one.
        EXPECT_EQ(run.server().claims().size(), 2u) << "claimable again";
    }
}

TEST(SeasonRewards, ThePassButtonOpensTheOfferWhoseCloseRebuildsTheList) {
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE}) {
        SCOPED_TRACE(scene);
        RunSetup setup;
        setup.scene = scene;
        const bool tablet = rewards_test::isTabletScene(scene);
        RewardsRun run(setup);
        run.profile().season = seasonRecord({{10, true, false}, {4, true, false}}, false);
        SeasonRewardsPopup* popup = run.openRewards();
        engine::Node* root = &popup->node();
        EXPECT_EQ(shown(root, "Activate"), tablet);
        EXPECT_TRUE(row(popup, 0)->IsLocked(true));
        EXPECT_FALSE(row(popup, 1)->IsHighlighted(true));

        run.tap(*root->find("Season Pass Button/Pill"));
        run.seconds(0.6);
        engine::Node* offer = ui::Popups::top();
        ASSERT_NE(offer, root);
        ASSERT_NE(offer->get<shop::SeasonPassPromoPopupScript>(), nullptr);

        // The pass was bought meanwhile.
        run.profile().season = seasonRecord({{10, true, false}, {4, true, false}}, true);
        run.tap(*offer->find("Close Button"));
        run.seconds(0.6);
        ASSERT_EQ(ui::Popups::top(), root);
        // The rows are looked up afresh after the offer closes, because the list was rebuilt and
        // earlier row pointers may no longer hold.
        EXPECT_FALSE(row(popup, 0)->IsLocked(true));
        EXPECT_TRUE(row(popup, 0)->IsHighlighted(true)) << "the pass reward of level 0 waits";
        // Both free rewards are taken, but with the pass level 0's pass reward is unclaimed, which
        // brings the divider back up to row 0.
        EXPECT_EQ(levelAboveLock(popup), 0);
        EXPECT_FALSE(shown(root, "Activate"));
        EXPECT_FALSE(root->find("Season Pass Button")->get<engine::Button>()->interactable());

        run.tap(*root->find("Season Pass Button/Pill"));
        run.seconds(0.6);
        EXPECT_EQ(ui::Popups::top(), root) << "an active pass opens no offer";
        // Closing the offer must not run the rewards popup's own close callback, which is what
        // this counter counts.
        EXPECT_EQ(run.closed, 0);
        run.tap(*root->find("Close Button"));
        run.seconds(0.5);
        EXPECT_EQ(run.closed, 1);
    }
}

// Phone and tablet in the three editions and two long languages, for looking at; the shots are
// written only when VANTOR_SHOTS names a folder.
TEST(SeasonRewards, LooksInEveryEdition) {
    struct Look {
        const char* name;
        const char* scene;
        core::ReskinVersion edition;
        const char* language;
        bool fresh;  // a new season, with the pass: the top of the list
    };
    const Look looks[] = {
        {"phone_blue", core::Main::MOBILE_SCENE, core::ReskinVersion::Blue, "en", false},
        {"phone_green", core::Main::MOBILE_SCENE, core::ReskinVersion::Green, "en", false},
        {"phone_quillmoor", core::Main::MOBILE_SCENE, core::ReskinVersion::Quillmoor, "en", true},
        {"phone_blue_ru", core::Main::MOBILE_SCENE, core::ReskinVersion::Blue, "ru", true},
        {"tablet_blue", core::Main::TABLET_SCENE, core::ReskinVersion::Blue, "en", true},
        {"tablet_green", core::Main::TABLET_SCENE, core::ReskinVersion::Green, "de", false},
        {"tablet_quillmoor", core::Main::TABLET_SCENE, core::ReskinVersion::Quillmoor, "en", false},
        {"tablet_blue_ru", core::Main::TABLET_SCENE, core::ReskinVersion::Blue, "ru", false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        RunSetup setup;
        setup.scene = look.scene;
        setup.edition = look.edition;
        setup.language = look.language;
        RewardsRun run(setup);
        // The fresh record has both rewards of level 0 waiting. In the other, the unclaimed pass
        // rewards of levels 1 and 2 don't hold the divider because there is no pass, and level 3's
        // free reward keeps it below row 3.
        run.profile().season =
            look.fresh
                ? seasonRecord({{2, false, false}}, true)
                : seasonRecord(
                      {{10, true, true}, {10, true, false}, {10, true, false}, {6, false, false}},
                      false);
        SeasonRewardsPopup* popup = run.openRewards();
        ASSERT_NE(popup, nullptr);
        // The highlight near the top of its pulse.
        run.seconds(1.6);
        EXPECT_EQ(levelAboveLock(popup), look.fresh ? 0 : 3);
        if (look.edition == core::ReskinVersion::Green) {
            EXPECT_EQ(popup->lock()->find("Line")->get<engine::Image>()->color(),
                      (engine::Color{0, 0.24f, 0.23f, 1}));
            EXPECT_EQ(popup->node().find("Header/Title")->get<engine::Text>()->color(),
                      core::Config::CommonTextColor);
        }
        // The name also labels failures and forms the file name, so each look needs its own.
        run.shot(std::string("season_rewards_") + look.name + ".png");
    }
}

}  // namespace
