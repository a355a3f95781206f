// The rewarded-video flow over the local ads service: the result of each way a video can end
// (earned and closed, a reward that comes after the close, none, a close before the end, no ad,
// a failed show), exactly one callback each, the loads that follow, and what an earned reward
// does to the interstitials. The stand-in's card is driven by real taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_run.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"

namespace {

using ads_test::AdsRun;
using ads_test::Result;

std::string countdownText(AdsRun& run) {
    engine::Node* card = run.ads().card();
    engine::Node* n = card ? card->find(sdk::LocalAds::kCountdownPath) : nullptr;
    engine::Text* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

TEST(AdsRewarded, EachEndingGivesOneResult) {
    struct Case {
        const char* name;
        sdk::LocalAds::Script script;
        double watchFor;    // seconds the card stays up before its Close is tapped
        double pendingFor;  // after the close: seconds with no result yet
        Result result;
    };
    sdk::LocalAds::Script late;
    late.rewardAfterClose = 1.5f;
    sdk::LocalAds::Script tooLate;
    tooLate.rewardAfterClose = 2.6f;
    sdk::LocalAds::Script never;
    never.rewardNever = true;
    const std::vector<Case> cases = {
        {"earned, then closed", {}, 3.2, 0, Result::Rewarded},
        {"a reward 1.5 s after the close still counts", late, 3.2, 1.4, Result::Rewarded},
        {"a reward after the two seconds' wait is lost", tooLate, 3.2, 1.9, Result::Canceled},
        {"no reward at all", never, 3.2, 1.9, Result::Canceled},
        {"closed before the end of the countdown", {}, 1.0, 1.9, Result::Canceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run("{}", c.script);
        ASSERT_TRUE(run.helper().hasRewardedAd());
        run.watch();
        EXPECT_TRUE(run.helper().IsShowingVideo());
        ASSERT_NE(run.ads().card(), nullptr);
        run.seconds(c.watchFor);
        run.closeCard();
        EXPECT_EQ(run.ads().card(), nullptr);
        if (c.pendingFor > 0) {
            run.seconds(c.pendingFor - 0.05);
            EXPECT_TRUE(run.results().empty()) << "still waiting for a late reward";
            EXPECT_TRUE(run.helper().IsShowingVideo());
        }
        run.seconds(2.5);
        ASSERT_EQ(run.results(), std::vector<Result>{c.result});
        EXPECT_FALSE(run.helper().IsShowingVideo());
        EXPECT_TRUE(run.helper().hasRewardedAd()) << "the next video is loaded after the result";
        EXPECT_EQ(run.designEvents(), std::vector<std::string>{"Ads:WatchVideo"});
        run.seconds(3);
        EXPECT_EQ(run.results().size(), 1u) << "a reward arriving later calls nothing";
    }
}

TEST(AdsRewarded, WithoutALoadedVideoTheAnswerIsAnErrorAtOnce) {
    sdk::LocalAds::Script script;
    script.rewardedLoadFails = true;
    AdsRun run("{}", script);
    run.log().expectError("Rewarded ad failed to load");
    run.frames(2);
    EXPECT_FALSE(run.helper().hasRewardedAd());
    run.watch();
    EXPECT_EQ(run.results(), std::vector<Result>{Result::Error}) << "before any frame";
    EXPECT_FALSE(run.helper().IsShowingVideo());
    EXPECT_EQ(run.ads().card(), nullptr);
    EXPECT_EQ(run.designEvents(), std::vector<std::string>{"Ads:WatchVideo"});
}

TEST(AdsRewarded, AFailedShowEndsTheFlowAndDropsTheVideo) {
    AdsRun run;
    run.ads().script().showFails = true;
    run.log().expectError("Failed to show rewarded");
    std::size_t loads = run.ads().loads().size();
    run.watch();
    run.frames(4);
    EXPECT_EQ(run.results(), std::vector<Result>{Result::Error});
    EXPECT_FALSE(run.helper().IsShowingVideo());
    EXPECT_FALSE(run.helper().hasRewardedAd());
    EXPECT_EQ(run.ads().loads().size(), loads) << "a failed show starts no load";
    run.watch();
    EXPECT_EQ(run.results(), (std::vector<Result>{Result::Error, Result::Error}));
}

TEST(AdsRewarded, ACardThatClosesByItselfEndsAsCanceled) {
    sdk::LocalAds::Script script;
    script.closeItselfAfter = 1.0f;
    AdsRun run("{}", script);
    run.watch();
    run.seconds(1.2);
    EXPECT_EQ(run.ads().card(), nullptr);
    EXPECT_TRUE(run.results().empty());
    run.seconds(2.3);
    EXPECT_EQ(run.results(), std::vector<Result>{Result::Canceled});
}

TEST(AdsRewarded, AnEarnedRewardPostponesTheNextInterstitial) {
    AdsRun run(R"({"adCooldown_any": 60})");
    run.watch();
    run.seconds(3.2);
    run.closeCard();
    run.seconds(1);
    ASSERT_EQ(run.results(), std::vector<Result>{Result::Rewarded});
    run.seconds(57);
    EXPECT_FALSE(run.helper().ShowInterstitial("cheat"));
    run.seconds(3);
    EXPECT_TRUE(run.helper().ShowInterstitial("cheat"));
}

TEST(AdsRewarded, ANewVideoReplacesTheCallerOfTheOldOne) {
    AdsRun run;
    std::vector<int> calls;
    run.helper().WatchVideo([&](Result) { calls.push_back(1); });
    run.seconds(3.2);
    // The video on the screen cannot be shown a second time: the new flow ends at once.
    run.helper().WatchVideo([&](Result r) { calls.push_back(r == Result::Error ? 2 : 0); });
    EXPECT_EQ(calls, std::vector<int>{2});
    run.closeCard();
    run.seconds(3);
    EXPECT_EQ(calls, std::vector<int>{2}) << "the first caller is forgotten";
    EXPECT_TRUE(run.helper().hasRewardedAd()) << "the flow of the first video still loads the next";
}

// The stand-in's card, tapped as a player would: it covers the screen, counts down and closes.
TEST(LocalAdsCard, CoversTheScreenCountsDownAndClosesByItsButton) {
    AdsRun run;
    // A button of the screen below the card.
    engine::Node* below = run.world().addRoot("Below");
    below->rect().stretch();
    auto* button = below->add<engine::Button>();
    below->add<engine::Image>();
    int belowClicks = 0;
    button->onClick.add(*below, [&] { ++belowClicks; });

    run.watch();
    engine::Node* card = run.ads().card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->find("Card/Label Band/Label")->get<engine::Text>()->text(),
              "TEST ADVERTISEMENT");
    EXPECT_EQ(countdownText(run), "Reward in 3 s");
    run.tapCard("Card/Message");  // a tap on the card but off its button
    run.tapCard("Card");
    EXPECT_EQ(belowClicks, 0) << "the card takes every tap";
    EXPECT_NE(run.ads().card(), nullptr);
    run.seconds(1.5);
    EXPECT_EQ(countdownText(run), "Reward in 2 s");
    run.seconds(1.6);
    EXPECT_EQ(countdownText(run), "Reward earned");
    run.closeCard();
    EXPECT_EQ(run.ads().card(), nullptr);
    run.frames(2);
    EXPECT_EQ(run.results(), std::vector<Result>{Result::Rewarded});

    // An interstitial's card has no countdown and closes at once.
    ASSERT_TRUE(run.helper().ShowInterstitial("cheat"));
    EXPECT_EQ(run.ads().card()->find(sdk::LocalAds::kCountdownPath), nullptr);
    run.closeCard();
    EXPECT_EQ(run.ads().card(), nullptr);
    EXPECT_EQ(belowClicks, 0);
}

}  // namespace
