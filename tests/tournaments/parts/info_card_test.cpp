// The information card on its own: the price of the next try and the play buttons, the prize
// rows with the VIP bonus, the player's own place and score, and the seconds left.

#include <chrono>
#include <map>

#include "core/utils_clock.h"
#include "tournaments/parts/parts_fixture.h"

namespace parts_test {
namespace {

using tournaments::TournamentInfoScript;

// Drives a TournamentInfoScript made from its template and reads back what it displays. The tests
// start from a fresh PartsRun and a card whose type is already set, pass a configuration id, an
// end time and the player's JSON to UpdateData, then check the texts, the buttons and the seconds
// left. The configuration ids must match the keys that the fixture writes into the shared Config,
// apart from the ones meant to be unknown. The profile, the shop and the hub's game list are
// further shared inputs, so a test changes them first and then calls UpdateData again.
constexpr const char* kDash = "\xE2\x80\x92";

// The returned reference points into the node tree below the run's screen, so it must not outlive
// `run`. The type matches the one given to runTournamentGame below.
TournamentInfoScript& card(PartsRun& run, const char* file = "info_sum.xml") {
    auto& info = run.add<TournamentInfoScript>(file);
    info.setType(kShortBr);
    return info;
}

// Gives null for a missing node or component, where text() gives a placeholder and shown() fails
// the test.
engine::Button* button(TournamentInfoScript& info, const char* path) {
    engine::Node* n = info.node().find(path);
    return n != nullptr ? n->get<engine::Button>() : nullptr;
}

TEST(InfoCard, PriceOfTheNextTryFollowsTheTriesUsed) {
    PartsRun run;
    auto& info = card(run);
    // The fixture configures two free tries and the paid list 10, 20, 50. With 1 used, 2 - 1 = 1
    // free try is left. From 2 on, the list is read at used - 2: 4 gives index 2, which is 50, and
    // 9 would give index 7, so the last price is held.
    const std::map<int, std::map<std::string, int>> cases = {
        {0, {{"free", 2}}},  {1, {{"free", 1}}},  {2, {{"paid", 10}}},
        {3, {{"paid", 20}}}, {4, {{"paid", 50}}}, {9, {{"paid", 50}}},
    };
    for (const auto& [used, price] : cases) {
        info.UpdateData("cfg_price", {}, json(R"({"attempts":)" + std::to_string(used) + "}"));
        EXPECT_EQ(info.GetTournamentPrice(), price) << "tries used " << used;
        // The price has one key in these cases, and that key decides which of the two buttons is
        // shown.
        const bool paid = price.count("paid") != 0;
        EXPECT_EQ(shown(info, "Play Price Button"), paid) << used;
        EXPECT_EQ(shown(info, "Play Free Button"), !paid) << used;
        EXPECT_TRUE(info.enterEnabled()) << used;
        // The map of a free case has no "paid" key, and at() would throw on it.
        if (paid) {
            EXPECT_EQ(text(info, "Play Price Button/Price"), std::to_string(price.at("paid")));
        }
    }
    // Bonus rolls: the bonus-roll icon, not the chips one.
    auto* br = info.node().find("Play Price Button/Br Icon")->get<engine::Image>();
    auto* ch = info.node().find("Play Price Button/Ch Icon")->get<engine::Image>();
    // The loop ran in key order, so the card still stands at 9 tries, a paid state. These checks
    // are on the image components, not on whether their nodes are active.
    EXPECT_TRUE(br->enabled());
    EXPECT_FALSE(ch->enabled());
    // Checked last so that it covers the updates of the whole loop.
    EXPECT_FALSE(run.log().contains("Unable to find text"));
}

TEST(InfoCard, NoPriceDisablesEnteringAndShowsTheFreeButton) {
    PartsRun run;
    auto& info = card(run);
    // A configured price of 0 is no price; an unknown configuration has none at all.
    const std::map<std::string, std::map<std::string, int>> cases = {
        {"cfg_zero", {{"paid", 0}}}, {"cfg_missing", {}}, {"", {}}};
    // With cfg_zero the map does hold a "paid" key, with the value 0, while the other two ids give
    // an empty map. The three must still look alike, so the choice of button cannot rest on the
    // key alone.
    for (const auto& [configId, price] : cases) {
        info.UpdateData(configId, {}, json(R"({"attempts":0})"));
        EXPECT_EQ(info.GetTournamentPrice(), price) << configId;
        EXPECT_TRUE(shown(info, "Play Free Button")) << configId;
        EXPECT_FALSE(shown(info, "Play Price Button")) << configId;
        EXPECT_FALSE(info.enterEnabled()) << configId;
        EXPECT_FALSE(button(info, "Play Free Button")->interactable()) << configId;
    }
    // A tap on the disabled button reaches nobody.
    run.tap(*info.node().find("Play Free Button"));
    // The list covers the whole run, so this also shows that UpdateData itself sends no request.
    EXPECT_TRUE(run.server().sent.empty());
}

TEST(InfoCard, RunningGameContinuesAndTheFreeLabelComesBack) {
    PartsRun run;
    auto& info = card(run);
    // Five tries used is index 3 of the paid list, held at 50. This paid state is the baseline for
    // the next step.
    info.UpdateData("cfg_price", {}, json(R"({"attempts":5})"));
    EXPECT_TRUE(shown(info, "Play Price Button"));

    run.runTournamentGame(kShortBr);
    // The same id and the same tries as before, so only the running game can explain the change
    // from the paid button to the free one.
    info.UpdateData("cfg_price", {}, json(R"({"attempts":5})"));
    EXPECT_EQ(text(info, "Play Free Button/Text"), "CONTINUE GAME");
    EXPECT_TRUE(shown(info, "Play Free Button"));
    EXPECT_FALSE(shown(info, "Play Price Button"));
    EXPECT_TRUE(info.enterEnabled());

    // The game ended and a free try is left: the button says so again.
    run.hub().gameList.clear();
    // One of two free tries is used, so the free button stays in place and its label has to be
    // rewritten.
    info.UpdateData("cfg_price", {}, json(R"({"attempts":1})"));
    EXPECT_EQ(text(info, "Play Free Button/Text"), "PLAY FREE");
}

TEST(InfoCard, VipBonusRoundsHalvesToEven) {
    struct Case {
        int percent, rolls, bonus;
    };
    // 10% of 25 is 2.5 and gives 2, while 10% of 35 is 3.5 and gives 4. Rounding halves up would
    // turn the first case into 3 and 50% of 1 into 1. 7% of 10 is 0.7 and gives 1, which rules out
    // truncation.
    for (const Case& c : {Case{10, 25, 2}, Case{10, 15, 2}, Case{10, 35, 4}, Case{50, 1, 0},
                          Case{7, 10, 1}, Case{0, 30, 0}})
        EXPECT_EQ(tournaments::vipBonusRolls(c.percent, c.rolls), c.bonus)
            << c.percent << "% of " << c.rolls;
}

TEST(InfoCard, PrizeRowsAddTheVipBonusToBonusRollsOnly) {
    PartsRun run;
    core::Config* config = core::Config::Instance();
    // The bonus percentage belongs to the shop item whose id equals the profile's vipId, so the
    // item alone changes nothing until that id is set.
    config->shop.push_back(json(R"({"id":"vip_week","winnings_bonus":10})"));
    auto& info = card(run);

    info.UpdateData("cfg_price", {}, {});
    EXPECT_EQ(text(info, "Place 1/Prize"), "25");
    EXPECT_EQ(text(info, "Place all/Prize"), "3");
    // The node name is a fixed slot of the template; the title comes from the entry's rank, 25
    // here.
    EXPECT_EQ(text(info, "Place 20/Title"), "TOP 25");

    core::Profile::Instance()->vipId = "vip_other";  // no such shop item
    info.UpdateData("cfg_price", {}, {});
    EXPECT_EQ(text(info, "Place 1/Prize"), "25");

    core::Profile::Instance()->vipId = "vip_week";
    info.UpdateData("cfg_price", {}, {});
    // The row shows the prize and the bonus as one number: 25 + 2, then 15 + 2, 35 + 4 and 1 + 0
    // below.
    EXPECT_EQ(text(info, "Place 1/Prize"), "27");   // 2.5 to 2
    EXPECT_EQ(text(info, "Place 2/Prize"), "17");   // 1.5 to 2
    EXPECT_EQ(text(info, "Place 3/Prize"), "39");   // 3.5 to 4
    EXPECT_EQ(text(info, "Place 20/Prize"), "1");   // 0.1 to 0
    EXPECT_EQ(text(info, "Place all/Prize"), "3");  // tokens take no bonus

    // An unknown configuration leaves the rows as they were.
    info.UpdateData("cfg_missing", {}, {});
    EXPECT_EQ(text(info, "Place 1/Prize"), "27");
}

TEST(InfoCard, OwnPlaceAndScoreBySum) {
    PartsRun run;
    auto& info = card(run);
    info.UpdateData("cfg_price", {}, json(R"({"rank":4,"score":120,"attempts":1})"));
    EXPECT_EQ(text(info, "User Info/Place"), "4");
    EXPECT_EQ(text(info, "User Info/Score"), "120");
    // Two shapes of a player without a result: an object that lacks rank and score, and the JSON
    // string "null", which is not a JSON null. Both must replace the 4 and the 120 drawn before.
    for (const char* userInfo : {R"({"attempts":0})", R"("null")"}) {
        info.UpdateUserScore(json(userInfo));
        EXPECT_EQ(text(info, "User Info/Place"), kDash) << userInfo;
        EXPECT_EQ(text(info, "User Info/Score"), kDash) << userInfo;
    }
    // The sum card shows no tries.
    EXPECT_FALSE(shown(info, "User Info/Game 1"));
}

TEST(InfoCard, OwnPlaceScoreAndCountedTriesByBest) {
    PartsRun run;
    auto& info = card(run, "info_best.xml");
    // cfg_zero is used for its "best" scoring; the counted tries are read from data.scores, in the
    // order given.
    info.UpdateData("cfg_zero", {}, json(R"({"rank":2,"score":300,"data":{"scores":[180,120]}})"));
    EXPECT_EQ(text(info, "User Info/Place"), "2");
    EXPECT_EQ(text(info, "User Info/Game 1"), "180");
    EXPECT_EQ(text(info, "User Info/Game 2"), "120");
    EXPECT_TRUE(shown(info, "User Info/Try 2"));
    EXPECT_EQ(text(info, "User Info/Try 1"), "TRY 1");

    // One score fewer than before, so the second slot must go from 120 back to the dash.
    info.UpdateUserScore(json(R"({"rank":9,"score":150,"data":{"scores":[150]}})"));
    EXPECT_EQ(text(info, "User Info/Game 1"), "150");
    EXPECT_EQ(text(info, "User Info/Game 2"), kDash);

    // Rank and score are still present here, yet a "data" that is the string "null" blanks the
    // place and the score along with the tries.
    info.UpdateUserScore(json(R"({"rank":9,"score":150,"data":"null"})"));
    for (const char* path :
         {"User Info/Place", "User Info/Score", "User Info/Game 1", "User Info/Game 2"})
        EXPECT_EQ(text(info, path), kDash) << path;
}

TEST(InfoCard, SecondsLeftAndTheSpinner) {
    PartsRun run;
    auto& info = card(run);
    // Before the first UpdateData there is no end time, and the card reports 0.
    EXPECT_EQ(info.timeLeft(), 0);
    // The extra 700 ms show that the fraction is dropped: rounding 90.7 would give 91.
    const core::DateTime end =
        core::QX::Utils::LocalNow() + std::chrono::seconds(90) + std::chrono::milliseconds(700);
    info.UpdateData("cfg_price", end, {});
    EXPECT_EQ(info.timeLeft(), 90);
    // Past the end the seconds go negative, truncated toward zero.
    info.UpdateData("cfg_price", core::QX::Utils::LocalNow() - std::chrono::milliseconds(9500), {});
    // -9.5 gives -9; rounding down would give -10.
    EXPECT_EQ(info.timeLeft(), -9);

    auto* spinner = info.node().find("User Info/Loading Indicator");
    auto* image = spinner->get<engine::Image>();
    EXPECT_FALSE(image->enabled());
    const float before = spinner->rect().rotation();
    info.ShowLoading();
    run.seconds(0.5);
    EXPECT_TRUE(image->enabled());
    // Half a second at 240 degrees a second is 120. Clockwise lowers the rotation, hence the
    // earlier angle minus the later one. The tolerance of 8 degrees is 1/30 s of turning.
    EXPECT_NEAR(before - spinner->rect().rotation(), 120, 8);  // 240 degrees a second, clockwise
    info.HideLoading();
    EXPECT_FALSE(image->enabled());
}

TEST(InfoCard, VisibleFadesAndBlocksInput) {
    PartsRun run;
    auto& info = card(run);
    // No tries used gives an enabled free button, so the input blocked below is the work of the
    // card's visibility and not of the button's own state.
    info.UpdateData("cfg_price", {}, json(R"({"attempts":0})"));
    info.setVisible(false);
    EXPECT_FALSE(info.visible());
    EXPECT_EQ(info.alpha(), 0);
    EXPECT_FALSE(engine::groupsAllowInput(*info.node().find("Play Free Button")));
    info.setVisible(true);
    EXPECT_EQ(info.alpha(), 1);
    EXPECT_TRUE(engine::groupsAllowInput(*info.node().find("Play Free Button")));
}

}  // namespace
}  // namespace parts_test
