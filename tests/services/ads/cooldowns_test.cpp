// When the ads controller lets an interstitial show: the configured cooldowns (global, per
// placement, the in-game turn counter and the initial delays), the players and moments that get
// none, and how the time bases move only when the card is closed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads_run.h"

namespace {

using ads_test::AdsRun;

// One request of a scenario. A step that shows a card also closes it, so the next wait starts just
// after that close. Waits sit about a second either side of a cooldown, which leaves room for the
// few frames a close takes.
struct Step {
    double wait;  // seconds before the request (after the last card closed)
    const char* placement;
    bool shown;
};

// The steps of a case share one run, so each outcome depends on the closes and counted turns of
// the steps before it. Inserting or reordering steps changes the later expectations.
struct Case {
    const char* name;
    const char* globals;
    std::vector<Step> steps;
};

TEST(AdsCooldowns, FollowTheConfiguration) {
    // Waits add up over refused steps, because a refusal moves no time base. In the newGame case
    // its own close is at 0; the cheat closes fall at about 11 s and 101 s; the request at 103 s
    // is past its own 100 s but only 2 s after the last close, and 9 s more clears the global 10
    // s.
    const std::vector<Case> cases = {
        {"every key missing: no cooldown and every counted turn is enough",
         "{}",
         {{0, "inGame", true},
          {0, "inGame", true},
          {0, "newGame", true},
          {0, "newGame", true},
          {0, "afterGame", true},
          {0, "cheat", true}}},
        {"an initial delay of 120 s, then 60 s from each close",
         R"({"adInitialCooldown_any": 120, "adCooldown_any": 60})",
         {{0, "cheat", false},
          {119, "afterGame", false},
          {2, "cheat", true},
          {59, "newGame", false},
          {2, "newGame", true}}},
        {"the fourth counted in-game request after the last in-game close",
         R"({"adCooldown_turns_inGame": 3})",
         {{0, "inGame", false},
          {0, "inGame", false},
          {0, "inGame", false},
          {0, "inGame", true},
          {0, "inGame", false},
          {0, "cheat", true},  // another placement's close leaves the counter alone
          {0, "inGame", false},
          {0, "inGame", false},
          {0, "inGame", true}}},
        {"requests refused by the global cooldown still count",
         R"({"adCooldown_turns_inGame": 2, "adInitialCooldown_any": 30})",
         {{0, "inGame", false}, {0, "inGame", false}, {0, "inGame", false}, {31, "inGame", true}}},
        {"newGame waits for its own cooldown and for the global one",
         R"({"adCooldown_newGame": 100, "adCooldown_any": 10})",
         {{0, "newGame", true},
          {11, "newGame", false},  // the global cooldown has passed, its own has not
          {0, "cheat", true},
          {90, "cheat", true},
          {2, "newGame", false},  // its own has passed, the global one has not
          {9, "newGame", true}}},
        {"afterGame has a cooldown of its own that other placements leave alone",
         R"({"adCooldown_afterGame": 50, "adInitialCooldown_afterGame": 20})",
         {{0, "afterGame", false},
          {0, "newGame", true},
          {21, "afterGame", true},
          {49, "afterGame", false},
          {0, "newGame", true},
          {2, "afterGame", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so that no cooldown, turn or held card carries over. Its
        // constructor sets the globals before the controller reads them.
        AdsRun run(c.globals);
        int i = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE("step " + std::to_string(i++) + " " + s.placement);
            run.seconds(s.wait);
            ASSERT_EQ(run.helper().ShowInterstitial(s.placement), s.shown);
            // No frame runs between the request and this check: a granted request has its card up
            // at once, and a refused one must leave the screen empty.
            ASSERT_EQ(run.ads().card() != nullptr, s.shown);
            // Only a shown card has a button to tap. The frames that closeCard() runs afterwards
            // also let the next load answer, which the check below relies on.
            if (s.shown) run.closeCard();
            ASSERT_TRUE(run.helper().hasInterstitial()) << "the next one is loaded after a close";
        }
    }
}

TEST(AdsCooldowns, ShowingMovesNoTimeBaseUntilTheClose) {
    AdsRun run(R"({"adCooldown_any": 60})");
    ASSERT_TRUE(run.helper().ShowInterstitial("cheat"));
    run.seconds(30);  // the card stays up for a while
    run.closeCard();
    // The request comes 59 s after the close but 89 s after the show, so a cooldown of 60 s
    // counted from the show would have let it through.
    run.seconds(59);
    EXPECT_FALSE(run.helper().ShowInterstitial("cheat")) << "counted from the close, not the show";
    run.seconds(2);
    EXPECT_TRUE(run.helper().ShowInterstitial("cheat"));
}

TEST(AdsCooldowns, ARequestWithoutALoadedInterstitialCountsNoTurn) {
    // With no start frames the loads have been asked for but have not answered. The limit of one
    // turn makes a wrongly counted request visible: the first request after the load would then be
    // shown instead of refused.
    AdsRun run(R"({"adCooldown_turns_inGame": 1})", {}, true, /*startFrames=*/0);
    // Before the first load has answered.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(run.helper().ShowInterstitial("inGame"));
    EXPECT_TRUE(run.log().contains("interstitial not loaded"));
    run.frames(15);
    ASSERT_TRUE(run.helper().hasInterstitial());
    EXPECT_FALSE(run.helper().ShowInterstitial("inGame")) << "the first counted turn";
    ASSERT_TRUE(run.helper().ShowInterstitial("inGame"));

    // A failed load leaves none held and is not tried again.
    run.ads().script().interstitialLoadFails = true;
    // Both the failing script and the expected error are set while the card is still up, because
    // the close starts the next load and its failure arrives within closeCard().
    run.log().expectError("interstitial ad failed to load");
    run.closeCard();
    run.seconds(5);
    EXPECT_FALSE(run.helper().hasInterstitial());
    EXPECT_FALSE(run.helper().ShowInterstitial("cheat"));
    // Two kinds loaded twice make four, and the load after the close is the fifth. A retry during
    // the five seconds would have raised the number.
    EXPECT_EQ(run.ads().loads().size(), 5u)
        << "each kind at the launch and at the start of the service, one after the close";
}

TEST(AdsCooldowns, AnInterstitialThatFailedToShowIsReplaced) {
    AdsRun run(R"({"adCooldown_any": 60})");
    // The request still returns true, since the failure is reported only in a later frame. The
    // eight frames let it arrive and let the replacement load.
    run.ads().script().showFails = true;
    run.log().expectError("Failed to show interstitial");
    EXPECT_TRUE(run.helper().ShowInterstitial("cheat")) << "asked to show";
    run.frames(8);
    EXPECT_EQ(run.ads().card(), nullptr);
    run.ads().script().showFails = false;
    EXPECT_TRUE(run.helper().ShowInterstitial("cheat")) << "a new one, and no cooldown started";
    EXPECT_NE(run.ads().card(), nullptr);
}

TEST(AdsCooldowns, TheFirstCallFixesTheCooldownsForTheRun) {
    AdsRun run("{}", {}, /*configure=*/false);
    ASSERT_TRUE(run.helper().ShowInterstitial("cheat")) << "before the configuration arrived";
    run.closeCard();
    // Had these values been taken, the request below, made right after a close, would be refused
    // for 1000 s. The first request has already settled on the empty configuration, without any
    // cooldown.
    run.setGlobals(R"({"adCooldown_any": 1000, "adInitialCooldown_any": 1000})");
    run.helper().InitFromConfig();
    EXPECT_TRUE(run.helper().ShowInterstitial("cheat")) << "the later configuration is ignored";
}

TEST(AdsCooldowns, NoInterstitialForAdFreePlayersOrDuringTheTutorial) {
    struct Refuser {
        const char* name;
        std::function<void(AdsRun&)> apply;
    };
    // Each entry switches on one reason alone, so a reason that stopped working cannot hide behind
    // another.
    const std::vector<Refuser> refusers = {
        {"free from ads", [](AdsRun& r) { r.profile().options["disableAds"] = "1"; }},
        {"the profile is in the tutorial", [](AdsRun& r) { r.profile().isTutorial = true; }},
        {"the match screen runs the tutorial", [](AdsRun& r) { r.hub.tutorial = true; }},
        {"the tutorial flag of the sign-in",
         [](AdsRun& r) { r.helper().setIsTutorialActive(true); }},
    };
    for (const Refuser& refuser : refusers) {
        SCOPED_TRACE(refuser.name);
        AdsRun run(R"({"adCooldown_turns_inGame": 1})");
        refuser.apply(run);
        EXPECT_FALSE(run.helper().ShowInterstitial("cheat"));
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(run.helper().ShowInterstitial("inGame"));
        EXPECT_EQ(run.ads().card(), nullptr);
        // Once nothing refuses, the refused requests have counted no turn.
        run.profile().options.erase("disableAds");
        // All four reasons are cleared whichever was applied, which keeps the loop free of special
        // cases.
        run.profile().isTutorial = false;
        run.hub.tutorial = false;
        run.helper().setIsTutorialActive(false);
        // With a limit of one turn, the first request is refused and the second shown only if the
        // counter is still at zero. One counted refusal above would turn this one into a show.
        EXPECT_FALSE(run.helper().ShowInterstitial("inGame"));
        EXPECT_TRUE(run.helper().ShowInterstitial("inGame"));
    }
}

TEST(AdsCooldowns, TheTutorialsEndPostponesTheNextInterstitial) {
    AdsRun run(R"({"adInitialCooldown_any_tutorial": 300, "adCooldown_any": 60})");
    run.helper().setIsTutorialActive(true);
    run.seconds(100);
    run.helper().OnTutotialFinished();
    EXPECT_FALSE(run.helper().IsTutorialActive());
    EXPECT_TRUE(run.log().contains("applying adInitialCooldown_any_tutorial"));
    // This is 399 s after the start but 299 s after the tutorial's end, so the 300 s are counted
    // from the end. The plain cooldown of 60 s would long have passed.
    run.seconds(299);
    EXPECT_FALSE(run.helper().ShowInterstitial("newGame"));
    run.seconds(2);
    EXPECT_TRUE(run.helper().ShowInterstitial("newGame"));
}

}  // namespace
