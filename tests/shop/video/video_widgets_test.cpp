// The rewarded-video widgets on an off-screen run: the bonus-roll video button's loading state
// and spin, the cooldown button for ad-free players and for the others, and the offer and reward
// popups as the popup manager opens them, tapped as a player would.

#include "shop/video_widgets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../shop_run.h"
#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/ipopup.h"
#include "ui/popup_content.h"
#include "ui/popups.h"

namespace {

namespace U = core::QX::Utils;

// Both templates are opened through ShopRun::open. The two button widgets use no template: their
// tests build the nodes by hand.
constexpr const char* kOfferTemplate = "templates/shop/video_offer_popup.xml";
constexpr const char* kRewardTemplate = "templates/shop/video_reward_popup.xml";

// The widgets' run: Blue, with the video minutes of the configuration.
class VideoRun : public shop_testing::ShopRun {
public:
    // The 15 minutes appear in the ad-free offer texts. The 5 minutes are the cooldown between
    // reward videos, 300 s, on which the timer figures below rest.
    explicit VideoRun(const char* scene = core::Main::MOBILE_SCENE)
        : ShopRun(scene, core::ReskinVersion::Blue,
                  R"({"globals": {"minutesToDisableAds": 15, "minutesForRewardVideo": 5}})") {}
};

using shop_testing::textAt;

TEST(WatchVideoForBr, SwitchesToTheSpinningLoadingStateAndBack) {
    VideoRun run;
    // The script is given no references to these nodes, so their names are what ties them to it.
    // It is added last, when the children already exist.
    engine::Node* button = run.world().addRoot("Video For BR Button");
    engine::Node* label = button->addChild("Text");
    engine::Node* loading = button->addChild("Loading Text");
    engine::Node* indicator = button->addChild("Loading Indicator");
    auto* script = button->add<shop::WatchVideoForBrScript>();
    run.frames(1);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(indicator->activeSelf());
    run.seconds(0.5);
    EXPECT_EQ(indicator->rect().rotation(), 0) << "still until loading";

    script->ShowLoading(true);
    run.seconds(0.25);
    // Had this call restarted the spin, the indicator would stand near 70 degrees below, not near
    // 140.
    script->ShowLoading(true);  // a second call keeps it going
    run.seconds(0.25);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(indicator->activeSelf());
    float turned = indicator->rect().rotation();
    // 280 degrees a second for 0.5 s make 140. One frame turns it by about 4.7 degrees, so the
    // tolerance of 10 allows for roughly two frames.
    EXPECT_NEAR(turned, 140, 10) << "280 degrees a second";

    script->ShowLoading(false);
    run.seconds(0.5);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FLOAT_EQ(indicator->rect().rotation(), turned) << "paused where it stood";
    script->ShowLoading(true);
    // Going on from about 140, another 1.5 s add 420 and make 560. A value below 360 therefore
    // shows that the angle wraps, here to about 200.
    run.seconds(1.5);
    EXPECT_LT(indicator->rect().rotation(), 360) << "a full turn starts again";
}

TEST(WatchVideoButton, ShowsTheVideoCooldownOrTheAdsOffOffer) {
    struct Case {
        const char* name;
        const char* scene;
        bool freeFromAds;
        std::optional<int> lastVideoSecondsAgo;  // none: no "lastVideoForReward"
        const char* title;
        bool enabled;
        const char* timer;  // nullptr: hidden
        // The title moves up to make room for the timer under it, by 20 on the phone and 8 on the
        // tablet, and sits at 0 while the timer is hidden.
        float titleY;
    };
    const engine::Color blue = core::rgba(30, 210, 255, 255);
    const engine::Color grey = core::rgba(197, 197, 197, 255);
    // The cooldown lasts 300 s: a video 90 s ago leaves 210 s, which is 3m 30s, and one 301 s ago
    // is just past it. Players who still see ads have no cooldown, so the same 90 s change nothing
    // for them.
    const Case cases[] = {
        {"ad-free, never watched", core::Main::MOBILE_SCENE, true, std::nullopt,
         "WATCH A VIDEO FOR A REWARD", true, nullptr, 0},
        {"ad-free, 90 s into the cooldown", core::Main::MOBILE_SCENE, true, 90, "NEXT VIDEO IN",
         false, "3m 30s", 20},
        {"ad-free, 90 s into the cooldown, tablet", core::Main::TABLET_SCENE, true, 90,
         "NEXT VIDEO IN", false, "3m 30s", 8},
        {"ad-free, the cooldown is over", core::Main::MOBILE_SCENE, true, 301,
         "WATCH A VIDEO FOR A REWARD", true, nullptr, 0},
        {"with ads, whatever the last video", core::Main::MOBILE_SCENE, false, 90,
         "WATCH A VIDEO: NO ADS FOR 15 MIN", true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoRun run(c.scene);
        bool phone = std::string(c.scene) == core::Main::MOBILE_SCENE;
        if (c.freeFromAds) run.profile().options["disableAds"] = "1";
        // Without a last video the key stays out of the options, which is how a player who never
        // watched one looks.
        if (c.lastVideoSecondsAgo)
            run.profile().options["lastVideoForReward"] =
                U::FormatServerDate(U::LocalNow() - std::chrono::seconds(*c.lastVideoSecondsAgo));
        // Button, title, timer and icon are in place before the script is added, so it finds them
        // complete on its first frame.
        engine::Node* node = run.world().addRoot("Watch Video Button");
        auto* button = node->add<engine::Button>();
        auto* title = node->addChild("Text")->add<engine::Text>();
        auto* timer = node->addChild("Timer")->add<engine::Text>();
        auto* icon = node->addChild("Icon")->add<engine::Image>();
        node->add<shop::WatchVideoButton>();
        run.frames(1);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(button->interactable(), c.enabled);
        EXPECT_EQ(timer->node().activeSelf(), c.timer != nullptr);
        if (c.timer) {
            EXPECT_EQ(timer->text(), c.timer);
        }
        EXPECT_EQ(title->node().rect().anchoredPosition().y, c.titleY);
        // Grey goes before the scene's colour: a button in its cooldown is grey on phone and
        // tablet alike.
        engine::Color expected = !c.enabled ? grey : phone ? blue : core::rgba(255, 255, 255, 255);
        EXPECT_EQ(title->color(), expected);
        EXPECT_EQ(icon->color(), expected);
    }
}

TEST(WatchVideoButton, RefreshesOnceASecond) {
    VideoRun run;
    run.profile().options["disableAds"] = "1";
    // 298 s of the 300 s cooldown are over, so 2 s are left.
    run.profile().options["lastVideoForReward"] =
        U::FormatServerDate(U::LocalNow() - std::chrono::seconds(298));
    // This button has no "Icon" child, so the script must also work without one.
    engine::Node* node = run.world().addRoot("Watch Video Button");
    node->add<engine::Button>();
    auto* title = node->addChild("Text")->add<engine::Text>();
    auto* timer = node->addChild("Timer")->add<engine::Text>();
    node->add<shop::WatchVideoButton>();
    run.frames(1);
    EXPECT_EQ(timer->text(), "0m 02s");
    // About 0.5 s after the first frame no refresh is due yet. The next wait passes 1 s and shows
    // one second less, and the one after it passes 2 s, where the cooldown ends.
    run.seconds(0.5);
    EXPECT_EQ(timer->text(), "0m 02s");
    run.seconds(0.6);
    EXPECT_EQ(timer->text(), "0m 01s");
    run.seconds(1.5);
    EXPECT_EQ(title->text(), "WATCH A VIDEO FOR A REWARD") << "the cooldown ran out";
    EXPECT_FALSE(timer->node().activeSelf());

    // A text that is no server time leaves the video available.
    run.profile().options["lastVideoForReward"] = "yesterday";
    // Slightly more than a second, so that at least one refresh reads the bad text.
    run.seconds(1.1);
    EXPECT_EQ(title->text(), "WATCH A VIDEO FOR A REWARD");
}

TEST(VideoOfferPopup, YesClosesThePopupAndRunsTheCallback) {
    VideoRun run;
    int yes = 0;
    // The callback travels as a popup parameter under the key "YesClick", wrapped in the script's
    // own OnButtonClick type.
    engine::Node* popup = run.open(
        kOfferTemplate, {{"YesClick", shop::VideoOfferPopupScript::OnButtonClick([&] { ++yes; })}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textAt(popup, "Ribbon/Text"), "N O   A D S");
    EXPECT_EQ(textAt(popup, "Message"), "WATCH A SHORT VIDEO AND PLAY WITHOUT ADS FOR 15 MINUTES!");
    EXPECT_EQ(textAt(popup, "Yes Button/Text"), "WATCH VIDEO");
    EXPECT_EQ(textAt(popup, "Close Button/Text"), "NO, THANKS");
    run.tap(*popup->find("Yes Button"));
    // The callback has run by the time the tap returns, while the close is counted after the
    // fade-out time below.
    EXPECT_EQ(yes, 1);
    run.seconds(0.5);
    EXPECT_EQ(run.closed, 1);
    EXPECT_EQ(ui::Popups::top(), nullptr);
}

TEST(VideoOfferPopup, WithoutACallbackYesDoesNothingAndCloseCloses) {
    VideoRun run;
    engine::Node* popup = run.open(kOfferTemplate);
    ASSERT_NE(popup, nullptr);
    run.tap(*popup->find("Yes Button"));
    // The test above sees its popup closed after the same 0.5 s, so a close started by this tap
    // would show up here.
    run.seconds(0.5);
    EXPECT_EQ(run.closed, 0);
    EXPECT_EQ(ui::Popups::top(), popup);
    run.tap(*popup->find("Close Button"));
    run.seconds(0.5);
    EXPECT_EQ(run.closed, 1);
}

TEST(VideoRewardPopup, NamesTheBonusRollsInTheirCase) {
    struct Case {
        std::optional<int> rolls;
        const char* reward;
    };
    // With no number given, the text names the reward without a count; 1 takes the singular and 5
    // the plural.
    const Case cases[] = {
        {std::nullopt, "BONUS ROLLS"}, {1, "+1 BONUS ROLL"}, {5, "+5 BONUS ROLLS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // A new run for each case starts `closed` at 0 again, so the count of 1 at the end belongs
        // to this popup alone.
        VideoRun run;
        ui::PopupParams params;
        // The key is left out when there is no number, since a 0 would be a different input from a
        // missing one.
        if (c.rolls) params["bonusRolls"] = *c.rolls;
        engine::Node* popup = run.open(kRewardTemplate, params);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textAt(popup, "Ribbon/Text"), "R E W A R D");
        EXPECT_EQ(textAt(popup, "Message"), "THANKS FOR WATCHING! YOUR REWARD:");
        EXPECT_EQ(textAt(popup, "Reward/Text"), c.reward);
        EXPECT_EQ(textAt(popup, "Close Button/Text"), "GREAT!");
        run.tap(*popup->find("Close Button"));
        run.seconds(0.5);
        EXPECT_EQ(run.closed, 1);
    }
}

}  // namespace
