// The season badge and the season pass offer on an off-screen run: the badge's level bounds,
// ticks, stars and claim button, its tap, and the offer as the popup manager opens it: texts,
// totals, timer, the buy taps and the grant step.

#include "shop/season_pass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "../shop_run.h"
#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "shop/video_widgets.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/ipopup.h"
#include "ui/popup_content.h"
#include "ui/popups.h"

namespace {

namespace U = core::QX::Utils;

// The badge template is added straight to a canvas panel by badge(), while the offer goes through
// ShopRun::open and so through the popup manager.
constexpr const char* kBadgeTemplate = "templates/shop/season_badge.xml";
constexpr const char* kOfferTemplate = "templates/shop/season_pass_promo_popup.xml";

// Levels whose pass rewards are `br` bonus rolls each and, every second level, `chips` chips.
std::string seasonConfig(int levels, int br, int chips) {
    std::string list;
    for (int i = 0; i < levels; ++i) {
        // The index starts at 0, so odd indices are levels 2, 4, 6 and on. Passing 0 for `chips`
        // turns those levels into bonus rolls too, which gives a season with no chips at all.
        bool chipsLevel = i % 2 == 1 && chips > 0;
        // The free reward stays at one bonus roll whatever the arguments are. With the default 31
        // levels, an offer that added the free track to its total would show 48 + 31 = 79 rolls
        // instead of 48.
        list += std::string(i ? "," : "") + R"({"free": {"type": "br", "amount": 1}, "pass": )" +
                (chipsLevel ? R"({"type": "chips", "amount": )" + std::to_string(chips) + "}"
                            : R"({"type": "br", "amount": )" + std::to_string(br) + "}") +
                "}";
    }
    // The shop under the names of every platform.
    std::string shop =
        R"({"items": [{"id": "season_pass", "good": "season_pass", "tab": "season",
           "price": "4.99"}]})";
    return R"({"season_pass": {"levels": [)" + list + R"(]}, "shop": )" + shop +
           R"(, "shop_gp_new": )" + shop + "}";
}

// The base constructor loads the configuration and builds the canvas, so the season is written to
// the profile afterwards. Tests call setSeason before openOffer because the offer writes its timer
// as it opens.
class SeasonRun : public shop_testing::ShopRun {
public:
    // The default figures are the source of the 48 rolls and 7500 chips expected in the offer
    // test; change them together.
    explicit SeasonRun(const char* scene = core::Main::MOBILE_SCENE,
                       core::ReskinVersion edition = core::ReskinVersion::Blue,
                       const std::string& config = seasonConfig(31, 3, 500))
        : ShopRun(scene, edition, config) {}

    // A season ending `endIn` from now, with one level and its stars, and a pass until `passIn`
    // from now (none: no pass).
    void setSeason(std::chrono::seconds endIn, std::optional<std::chrono::seconds> passIn) {
        engine::Json season = engine::Json::object();
        season.set("endTime", engine::Json(U::FormatServerDate(U::LocalNow() + endIn)));
        // Without a pass the key is left out rather than written as null.
        if (passIn)
            season.set("passTill", engine::Json(U::FormatServerDate(U::LocalNow() + *passIn)));
        // The 4 stars are read back after the purchase, to show that the grant leaves the level
        // progress alone.
        auto levels = engine::Json::parse(R"([{"stars": 4, "free": false, "pass": false}])");
        season.set("levels", *levels);
        // The whole record is replaced, so nothing from an earlier season survives a second call.
        profile().season = season;
    }

    // The badge on a panel of the canvas.
    shop::SeasonPassProgressScript* badge() {
        // "Canvas" is the root that ShopRun's constructor adds. A call adds one more panel with
        // one more badge, so the tests call this once per run.
        engine::Node* panel = world().find("Canvas")->addChild("Panel");
        panel->rect().stretch();
        engine::Node* node = U::AddFromTemplate(panel, app().content().templ(kBadgeTemplate));
        // One frame runs before the script is handed out, so the tests see the badge as it stands
        // after its first frame.
        frames(1);
        return node ? node->get<shop::SeasonPassProgressScript>() : nullptr;
    }

    // Opens the offer and lets its fade-in run.
    engine::Node* openOffer() { return open(kOfferTemplate); }
};

using shop_testing::textAt;

// A missing node counts as hidden, so a false result does not prove that the path exists. A node
// under an inactive parent is hidden as well, even if it is active itself.
bool shown(engine::Node* root, const std::string& path) {
    engine::Node* n = root->find(path);
    return n != nullptr && n->activeInHierarchy();
}

// This counts active ticks whatever their alpha, so a tick that has not begun to fade in is
// already included.
int ticksShown(engine::Node* badge) {
    int count = 0;
    for (int k = 1; k <= 10; ++k) count += shown(badge, "Progress Bar/Tick " + std::to_string(k));
    return count;
}

// The store's price of the pass: the platform's, not the configuration's own figure.
std::string storePrice() {
    // The price is asked for at the moment of the call, so a SeasonRun with its configuration must
    // exist first.
    return core::Platform::Instance()->GetPriceString(
        core::Config::Instance()->getShopItem("season_pass"), "price", false);
}

// `part` may be any piece of a line: a short piece such as "Inapp event click_inapp" matches
// clicks on any item, a longer one pins down the popup, item and pay groups.
int countLines(const testing_support::LogWatch& log, const std::string& part) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find(part) != std::string::npos;
    return n;
}

TEST(SeasonBadge, ShowsTheBoundedLevelTheStarsAndTheClaimButton) {
    struct Case {
        int stars;
        int ticks;
        const char* text;
        bool claim;
    };
    // Stars are held between 0 and 10: 12 reads as 10 and -3 as 0. From 10 up the tick count is 0,
    // because the progress bar above the ticks gives way to the claim button. The text is still
    // compared then, since textAt reads hidden nodes too.
    const Case cases[] = {
        {0, 0, "0/10", false},  {9, 9, "9/10", false},  {10, 0, "10/10", true},
        {12, 0, "10/10", true}, {-3, 0, "0/10", false},
    };
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE}) {
        SeasonRun run(scene);
        shop::SeasonPassProgressScript* badge = run.badge();
        ASSERT_NE(badge, nullptr);
        engine::Node* root = &badge->node();
        EXPECT_FALSE(shown(root, "Claim Button")) << "hidden at creation";
        EXPECT_EQ(ticksShown(root), 0);
        // The cases share one badge, so their order matters: -3 comes after two full cases and
        // also checks that the claim state is undone and the bar returns.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scene) + ", " + std::to_string(c.stars) + " stars");
            // The second argument is the number of newly won stars; with 0 no tick has to fade in.
            badge->SetProgress(c.stars, 0);
            run.frames(1);
            EXPECT_EQ(textAt(root, "Stars"), c.text);
            EXPECT_EQ(ticksShown(root), c.ticks);
            EXPECT_EQ(shown(root, "Claim Button"), c.claim);
            EXPECT_EQ(shown(root, "Claim Button/Active"), c.claim);
            for (const char* part : {"Progress Bar", "Stars", "Level", "Level/Text"})
                EXPECT_EQ(shown(root, part), !c.claim) << part;
        }
        // Levels are held between 1 and 30: 0 and -2 show 1, and 40 shows 30. The text is read
        // with no frame in between, so SetLevel has to write it at once.
        for (auto [level, text] :
             {std::pair{0, "1"}, {-2, "1"}, {7, "7"}, {30, "30"}, {40, "30"}}) {
            badge->SetLevel(level);
            EXPECT_EQ(textAt(root, "Level/Text"), text) << level;
        }
    }
}

TEST(SeasonBadge, NewStarsFadeInOneAfterAnother) {
    SeasonRun run;
    shop::SeasonPassProgressScript* badge = run.badge();
    engine::Node* root = &badge->node();
    // 7 stars held before plus 2 new ones make 9. Text and active ticks show the sum at once; only
    // the alpha of ticks 8 and 9 lags behind.
    badge->SetProgress(7, 2);
    EXPECT_EQ(textAt(root, "Stars"), "9/10");
    EXPECT_EQ(ticksShown(root), 9);
    auto alpha = [&](int k) {
        return root->find("Progress Bar/Tick " + std::to_string(k))
            ->get<engine::Image>()
            ->fadeAlpha();
    };
    EXPECT_FLOAT_EQ(alpha(7), 1);
    // At 60 frames a second this is 21 frames: tick 8 is midway through its fade and tick 9 has
    // not started.
    run.seconds(0.35);
    EXPECT_GT(alpha(8), 0.2f);
    EXPECT_LT(alpha(8), 0.8f);
    EXPECT_FLOAT_EQ(alpha(9), 0) << "waits for the star before it";
    // 1.05 s have now passed in all, enough to finish tick 8 and have tick 9 under way. The last
    // wait brings it to 1.55 s, when both are done.
    run.seconds(0.7);
    EXPECT_FLOAT_EQ(alpha(8), 1);
    EXPECT_GT(alpha(9), 0.2f);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(alpha(9), 1);
}

TEST(SeasonBadge, ATapRaisesOnClickAndGreenRestylesIt) {
    SeasonRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Green);
    shop::SeasonPassProgressScript* badge = run.badge();
    int clicks = 0;
    badge->OnClick.add(badge->node(), [&] { ++clicks; });
    // The tap lands on the centre of a child image, while the click is expected on the badge's own
    // event.
    run.tap(*badge->node().find("Progress Bkg"));
    EXPECT_EQ(clicks, 1);
    engine::Node* root = &badge->node();
    EXPECT_EQ(root->find("Progress Bkg")->get<engine::Image>()->color(),
              (engine::Color{0, 0.24f, 0.23f, 1}));
    // No progress has been set, so tick 10 is still hidden; the restyling has to reach hidden
    // ticks as well.
    EXPECT_EQ(root->find("Progress Bar/Tick 10")->get<engine::Image>()->color(),
              (engine::Color{0, 0.77f, 0.48f, 1}));
    EXPECT_EQ(root->find("Stars")->get<engine::Text>()->color(), core::Config::CommonTextColor);
}

TEST(SeasonPassOffer, ShowsTheSeasonThePriceTheTotalsAndTheTimeLeft) {
    SeasonRun run;
    // 51 hours are 2 days and 3 hours. openOffer spends 0.6 s on the fade-in, less than the
    // timer's one-second step, so the text read below is still the one written at the opening.
    run.setSeason(std::chrono::hours(51), std::nullopt);
    engine::Node* popup = run.openOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textAt(popup, "Ribbon/Text"), "SEASON PASS");
    EXPECT_EQ(textAt(popup, "Ribbon/Season Number"),
              std::to_string(core::Platform::Instance()->GetSeasonNumber()));
    EXPECT_EQ(textAt(popup, "Adv Text 1"), "DOUBLE REWARDS ON EVERY LEVEL");
    EXPECT_EQ(textAt(popup, "Buy Button/Text"), storePrice());
    // 31 levels: 16 of 3 bonus rolls, 15 of 500 chips.
    EXPECT_EQ(textAt(popup, "Br/Amount"), "48");
    EXPECT_EQ(textAt(popup, "Ch/Amount"), "7500");
    EXPECT_TRUE(shown(popup, "Ch"));
    // The rolls move left of the centre to make room for the chips; without chips they stand at x
    // = 0, as the tablet test below checks.
    EXPECT_LT(popup->find("Br")->rect().anchoredPosition().x, 0) << "beside the chips";
    EXPECT_EQ(textAt(popup, "Timer"), "SEASON ENDS IN: 2d 3h");
}

TEST(SeasonPassOffer, TheTimerCountsDownOnceASecond) {
    SeasonRun run;
    run.setSeason(std::chrono::seconds(90), std::nullopt);
    engine::Node* popup = run.openOffer();
    EXPECT_EQ(textAt(popup, "Timer"), "SEASON ENDS IN: 1m 30s") << "written at the opening";
    // With the 0.6 s of the opening this makes 0.9 s, just short of the first step. The next 0.5 s
    // reach 1.4 s, past one step, so 90 s become 89.
    run.seconds(0.3);
    EXPECT_EQ(textAt(popup, "Timer"), "SEASON ENDS IN: 1m 30s");
    run.seconds(0.5);
    EXPECT_EQ(textAt(popup, "Timer"), "SEASON ENDS IN: 1m 29s");
    // Far beyond the 90 s: the timer must stop at zero and not go negative.
    run.seconds(100);
    EXPECT_EQ(textAt(popup, "Timer"), "SEASON ENDS IN: 0m 00s") << "ended";
}

TEST(SeasonPassOffer, BonusRollsOnlyAreCentredWithoutChips) {
    SeasonRun run(core::Main::TABLET_SCENE, core::ReskinVersion::Blue, seasonConfig(5, 4, 0));
    run.setSeason(std::chrono::hours(1), std::nullopt);
    engine::Node* popup = run.openOffer();
    // With no chips, all 5 levels carry 4 rolls: 5 * 4 = 20.
    EXPECT_EQ(textAt(popup, "Br/Amount"), "20");
    EXPECT_FALSE(shown(popup, "Ch"));
    EXPECT_EQ(popup->find("Br")->rect().anchoredPosition().x, 0);
}

TEST(SeasonPassOffer, BuyGrantsThePassTillTheSeasonEndsAndTurnsIntoOkWhichCloses) {
    SeasonRun run;
    run.setSeason(std::chrono::hours(30), std::nullopt);
    // Two different group names make the log lines below show the order in which they are written.
    run.profile().payGroup = "g1";
    run.profile().curPayGroup = "g2";
    engine::Node* popup = run.openOffer();
    auto* offer = popup->get<shop::SeasonPassPromoPopupScript>();
    int onClose = 0;
    // This is the script's own callback. `run.closed` is counted separately, by the callback that
    // ShopRun::open hands to the popup manager.
    offer->OnClose = [&] { ++onClose; };
    run.tap(*popup->find("Buy Button"));

    // No extra time is run after the tap, so the purchase and its grant must already be finished
    // here.
    EXPECT_FALSE(offer->isBuying());
    EXPECT_TRUE(run.profile().IsSeasonPassActive());
    EXPECT_EQ(run.profile().season.getText("passTill"), run.profile().season.getText("endTime"))
        << "the pass runs to the season's end";
    EXPECT_EQ(run.profile().season.get("levels")[0].getInt("stars"), 4) << "the progress stays";
    EXPECT_EQ(run.profile().options.count("disableAds"), 0u) << "the pass does not end the ads";
    EXPECT_EQ(textAt(popup, "Buy Button/Text"), "OK");
    EXPECT_EQ(
        countLines(run.log(), "Inapp event click_inapp popup action_season_pass season_pass g1 g2"),
        1);
    EXPECT_EQ(
        countLines(run.log(), "Inapp event buy_inapp popup action_season_pass season_pass g1 g2"),
        1);

    run.seconds(0.6);
    engine::Node* info_popup = ui::Popups::top();
    ASSERT_NE(info_popup, popup) << "the info comes up at once over the offer";
    EXPECT_EQ(textAt(info_popup, "Ribbon/Text"), "PURCHASE COMPLETE");
    EXPECT_EQ(textAt(info_popup, "Message"),
              "THE SEASON PASS IS ACTIVE: CLAIM THE PASS REWARDS OF EVERY LEVEL YOU REACH!");
    EXPECT_FALSE(shown(info_popup, "Chips"));
    // The info popup has to go first, so that the offer is on top again when its button is tapped
    // a second time.
    run.tap(*info_popup->find("Close Button"));
    run.seconds(0.5);
    EXPECT_EQ(ui::Popups::top(), popup);

    // The same button now closes the offer, because the pass is active. The click count must
    // therefore stay at 1.
    run.tap(*popup->find("Buy Button"));
    EXPECT_EQ(countLines(run.log(), "Pass Active. Closing Popup."), 1);
    EXPECT_EQ(countLines(run.log(), "Inapp event click_inapp"), 1) << "no second purchase";
    EXPECT_EQ(onClose, 1);
    run.seconds(0.5);
    // Closing the info popup did not add to this count, since it was not opened through
    // ShopRun::open.
    EXPECT_EQ(run.closed, 1);
    EXPECT_EQ(ui::Popups::top(), nullptr);
}

TEST(SeasonPassOffer, WithoutASeasonRecordTheGrantChangesNothingAndStillTells) {
    SeasonRun run;
    engine::Node* popup = run.openOffer();
    auto* offer = popup->get<shop::SeasonPassPromoPopupScript>();
    run.tap(*popup->find("Buy Button"));
    EXPECT_FALSE(offer->isBuying());
    // The grant must not create a season record of its own. With no record there is no active pass
    // either, so the button keeps its price instead of turning into OK.
    EXPECT_TRUE(run.profile().season.absent() || run.profile().season.isNull());
    EXPECT_EQ(textAt(popup, "Buy Button/Text"), storePrice());
    run.seconds(0.6);
    ASSERT_NE(ui::Popups::top(), popup);
    EXPECT_EQ(textAt(ui::Popups::top(), "Ribbon/Text"), "PURCHASE COMPLETE");
}

TEST(SeasonPassOffer, WithThePassAlreadyActiveOrNoItemBuyDoesNotBuy) {
    {
        // Each block ends its run before the next one starts, as runs set up the shared
        // configuration, scene and platform.
        SeasonRun run;
        // The pass has 2 hours left although the season has 30: an unexpired pass is enough to
        // block a purchase.
        run.setSeason(std::chrono::hours(30), std::chrono::hours(2));
        engine::Node* popup = run.openOffer();
        run.tap(*popup->find("Buy Button"));
        run.seconds(0.5);
        EXPECT_EQ(run.closed, 1) << "an active pass closes the offer";
        EXPECT_EQ(countLines(run.log(), "Inapp event click_inapp"), 0);
    }
    {
        // This configuration has no shop section, so there is no item to look up.
        SeasonRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Blue,
                      R"({"season_pass": {"levels": []}})");
        run.setSeason(std::chrono::hours(30), std::nullopt);
        engine::Node* popup = run.openOffer();
        auto* offer = popup->get<shop::SeasonPassPromoPopupScript>();
        EXPECT_EQ(textAt(popup, "Buy Button/Text"), "BUY") << "no price to show";
        run.tap(*popup->find("Buy Button"));
        // The failed attempt must not leave the offer marked as buying, and the offer stays open.
        EXPECT_FALSE(offer->isBuying());
        EXPECT_EQ(countLines(run.log(), "Inapp event click_inapp"), 0);
        run.seconds(0.5);
        EXPECT_EQ(ui::Popups::top(), popup);
    }
}

TEST(SeasonPassOffer, GreenRestylesItsTexts) {
    SeasonRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Green);
    run.setSeason(std::chrono::hours(30), std::nullopt);
    engine::Node* popup = run.openOffer();
    // The edition is given to the run before the popup is created, so the colours are already in
    // place once it is open.
    EXPECT_EQ(popup->find("Timer")->get<engine::Text>()->color(), core::Config::CommonTextColor);
    EXPECT_EQ(popup->find("Adv Text 1")->get<engine::Text>()->color(), core::Config::YellowColor);
    EXPECT_EQ(popup->find("Close Button/Image")->get<engine::Image>()->color(),
              core::Config::DarkGreenColor);
}

}  // namespace
