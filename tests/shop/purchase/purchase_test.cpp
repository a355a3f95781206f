// The one purchase step of every buy button: the funnel events and their design events, the
// grant record, and the goods that the grant adds and announces.

#include "shop/purchase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "sdk/local_analytics.h"
#include "sdk/services.h"
#include "support/recording_transport.h"
#include "support/test_run.h"
#include "ui/popup_content.h"
#include "ui/popups.h"

namespace {

namespace U = core::QX::Utils;

// The amounts are the plain ones, before any VIP bonus: br_12 has 10 rolls and reaches 12 only
// with the 20% of vip_gold. The item "odd" has an amount that is not whole, and "gem" is a good
// that the grant does not add.
constexpr const char* kConfig = R"({"shop": {"items": [
  {"id": "br_12", "good": "bonus_roll", "tab": "powerups", "amount": 10, "price": "0.99"},
  {"id": "ch_1", "good": "chips", "tab": "powerups", "amount": 5000, "price": "0.99"},
  {"id": "odd", "good": "bonus_roll", "tab": "powerups", "amount": 2.5, "price": "0.99"},
  {"id": "vip_gold", "good": "subscription", "tab": "vip", "price": "9.99", "purchases_bonus": 20},
  {"id": "starter_pack", "good": "bundle", "bonus_rolls": 20, "chips": 5000, "price": "1.99"},
  {"id": "season_pass", "good": "season_pass", "price": "4.99"},
  {"id": "gem", "good": "gems", "amount": 3, "price": "0.99"}]}})";

// A run with its own small shop whose outgoing requests are recorded. Tests call the purchase
// functions directly and then read the profile, the recorded events and the message on the screen.
// Reading events or the message steps frames, so it also moves the run's time on.
class PurchaseRun {
public:
    explicit PurchaseRun(const std::string& server = "http://server.test")
        : run_(options(recorder_)) {
        core::Config::SetServerBaseUrl(server);
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_,
                                                           engine::ContentOptions{}));
        core::Localization::Instance()->load("en");
        auto parsed = engine::Json::parse(kConfig);
        // The first half guards the second: a text that fails to parse is reported by the check
        // and never dereferenced.
        EXPECT_TRUE(parsed && core::Config::Instance()->Parse(*parsed, "shop"));
        engine::Node* canvas = app().world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        core::net::ServerMessenger::Instance()->setSessionToken("S1");
        // The two groups differ so that p4 and p5 of the events show which one went where.
        profile().payGroup = "payer";
        profile().curPayGroup = "g2";
    }

    engine::App& app() { return run_.app(); }
    core::Profile& profile() { return *core::Profile::Instance(); }
    void frames(int n) { run_.frames(n); }
    engine::Json item(const char* id) { return core::Config::Instance()->getShopItem(id); }

    // The parameters of the "trackEvent" requests sent so far, as "name=value&..." texts.
    std::vector<std::string> events() {
        // The frames let requests that were queued by the calls before go out to the recorder;
        // without them the newest events could be missing.
        frames(60);
        std::vector<std::string> out;
        for (const engine::Request& r : recorder_->of("trackEvent")) {
            std::string query = r.url.substr(r.url.find('?') + 1);
            std::string kept;
            // The parameters are put in this fixed order whatever their order in the request, so
            // tests can compare whole texts. Values stay as they were sent, without decoding.
            for (const char* key : {"eventName", "p1", "p2", "p3", "p4", "p5"}) {
                std::string needle = std::string(key) + "=";
                // The leading "&" makes sure that a whole name is matched and not the end of a
                // longer one. The first parameter has no "&" before it, so it is looked for at the
                // very start; otherwise the position is moved past the "&".
                std::size_t at = query.find("&" + needle);
                if (at == std::string::npos && query.rfind(needle, 0) == 0)
                    at = 0;
                else if (at != std::string::npos)
                    ++at;
                // A parameter that was not sent leaves no trace in the text, so an event without
                // an offer goes from p1 straight to p3 or p4.
                if (at == std::string::npos) continue;
                // For the last parameter the end is npos, and substr then takes everything up to
                // the end of the query.
                std::size_t end = query.find('&', at);
                kept += (kept.empty() ? "" : "&") + query.substr(at, end - at);
            }
            out.push_back(kept);
        }
        return out;
    }
    std::vector<std::string> designEvents() {
        // The cast is to a reference, so it throws if the run uses another kind of analytics
        // instead of returning an empty list.
        return dynamic_cast<sdk::LocalAnalytics&>(sdk::services().analytics()).designEvents();
    }
    // The message of the info popup on the screen, "<none>" without one.
    std::string message() {
        // The message popup needs some frames to come up after a grant, so they are run before the
        // top popup is read.
        frames(40);
        engine::Node* top = ui::Popups::top();
        engine::Node* n = top == nullptr ? nullptr : top->find("Message");
        engine::Text* t = n == nullptr ? nullptr : n->getInChildren<engine::Text>();
        return t == nullptr ? "<none>" : t->text();
    }

private:
    static testing_support::TestRunOptions options(testing_support::RecordingTransport*& r) {
        testing_support::TestRunOptions o;
        o.wallStartMs = 1'706'743'800'000;  // 2024-01-31 23:30:00 UTC
        auto transport = std::make_unique<testing_support::RecordingTransport>();
        // The transport is moved into the options and then belongs to the run. The plain pointer
        // is kept for reading the requests and is valid only as long as the run holds the
        // transport.
        r = transport.get();
        o.transport = std::move(transport);
        return o;
    }
    // This member has to stand before run_: building run_ calls options, which fills the pointer.
    // Declared after it, the pointer would be set back to null by its own initializer.
    testing_support::RecordingTransport* recorder_ = nullptr;
    testing_support::TestRun run_;
    engine::ContentRegistry registry_;
};

void fileOffer(core::Profile& profile, const char* key, int hoursLeft, bool endOnPurchase) {
    auto record = engine::Json::object();
    // The end is reckoned from the server's clock, so hoursLeft is the time left as the server
    // counts it.
    record.set("endTime", U::FormatServerDate(U::ServerNow() + std::chrono::hours(hoursLeft)));
    record.set("endOnPurchase", endOnPurchase);
    profile.actions.set(key, record);
}

TEST(Funnel, TheOfferIsTheRunningPromotionsUnlessGivenAndTheGroupsTheProfiles) {
    PurchaseRun run;
    shop::TrackInappEvent("show_inapp", "shop");
    fileOffer(run.profile(), "action3", 2, false);
    shop::TrackInappEvent("show_inapp", "shop");
    // The record of action3 is still there and running, so the next event shows that action1 goes
    // before it when both run.
    fileOffer(run.profile(), "action1", 2, false);
    shop::TrackInappEvent("show_inapp", "shop");
    // Everything given in the call wins over the running promotion and the profile: the event
    // carries action2, "was" and "then" although action1 is running and the profile has other
    // groups.
    shop::TrackInappEvent("buy_inapp", "popup", "action2", "br_12", "was", "then");
    EXPECT_EQ(run.events(),
              (std::vector<std::string>{
                  "eventName=show_inapp&p1=shop&p4=payer&p5=g2",
                  "eventName=show_inapp&p1=shop&p2=action3&p4=payer&p5=g2",
                  "eventName=show_inapp&p1=shop&p2=action1&p4=payer&p5=g2",
                  "eventName=buy_inapp&p1=popup&p2=action2&p3=br_12&p4=was&p5=then"}));
    // A design event is made of the event, the place and the offer. Without an offer the last part
    // falls away together with its colon, and the item and groups do not appear.
    EXPECT_EQ(run.designEvents(),
              (std::vector<std::string>{"show_inapp:shop", "show_inapp:shop:action3",
                                        "show_inapp:shop:action1", "buy_inapp:popup:action2"}));
}

TEST(Funnel, TheDevelopmentServerGetsTheEventsButNoDesignEvent) {
    PurchaseRun run("http://server.test/vantor_dev");
    shop::TrackInappEvent("click_inapp", "popup", "starter_pack", "starter_pack");
    EXPECT_EQ(run.events().size(), 1u);
    EXPECT_TRUE(run.designEvents().empty());
}

TEST(Purchase, EachKindOfItemAddsItsGoodsAndSaysSo) {
    struct Case {
        const char* id;
        shop::BuyItemInfo info;
        int rolls;
        std::int64_t chips;
        const char* message;
    };
    // The message names the goods without the bonus: 10 rolls with 2 from the bonus are announced
    // as 8, and 5000 chips with 1000 as 4000, while the profile gets the full amount. For the
    // subscription the 3 bonus rolls are themselves what is added. An amount of 2.5 counts as 0
    // but is still announced.
    const Case cases[] = {
        {"br_12", {2, 0, {}}, 10, 0, "BONUS ROLLS ADDED TO YOUR ACCOUNT: 8"},
        {"ch_1", {0, 1000, {}}, 0, 5000, "CHIPS ADDED TO YOUR ACCOUNT: 4000"},
        {"odd", {}, 0, 0, "BONUS ROLLS ADDED TO YOUR ACCOUNT: 0"},
        {"starter_pack", {}, 20, 5000, "ADDED TO YOUR ACCOUNT: BONUS ROLLS 20, CHIPS 5000"},
        {"vip_gold",
         {3, 0, {}},
         3,
         0,
         "YOUR VIP SUBSCRIPTION IS ACTIVE FOR 30 DAYS. ENJOY ITS BONUSES!"},
        {"gem", {}, 0, 0, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new run for each row starts from empty balances, so the expected numbers are compared
        // directly and not as differences.
        PurchaseRun run;
        shop::GrantOptions how;
        how.groups = shop::PayGroups::Read();
        shop::Granted granted = shop::GrantGoods(run.item(c.id), c.info, how);
        // The result tells whether there was anything to announce. For "gem" it is false and no
        // message comes up, yet the ads end and the purchase is still reported.
        EXPECT_EQ(granted.added, std::string(c.message) != "<none>");
        EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), c.rolls);
        EXPECT_EQ(run.profile().chips, c.chips);
        EXPECT_TRUE(run.profile().freeFromAds()) << "every purchase ends the ads";
        EXPECT_EQ(run.message(), c.message);
        EXPECT_EQ(run.events().back(),
                  std::string("eventName=buy_inapp&p1=shop&p3=") + c.id + "&p4=payer&p5=g2");
    }
}

TEST(Purchase, AVipIsValidForThirtyDaysOfTheDeviceClockAndRaisesThePacks) {
    PurchaseRun run;
    setenv("TZ", "UTC", 1);
    // Changing the variable alone is not enough; tzset makes the C library take the new zone over,
    // so the local date below does not depend on the machine.
    tzset();
    shop::GrantGoods(run.item("vip_gold"), {}, {});
    EXPECT_EQ(run.profile().vipId, "vip_gold");
    // Once the VIP is active, the shop hands out the raised amount: 10 rolls plus 20% are 12. The
    // grant record then gives the difference, 2 rolls, and for 5000 chips it is 1000.
    EXPECT_EQ(run.item("br_12").getInt("amount"), 12) << "the 20% purchase bonus";
    shop::BuyItemInfo info = shop::GrantRecordFor(run.item("br_12"));
    EXPECT_EQ(info.brBonus, 2);
    EXPECT_EQ(shop::GrantRecordFor(run.item("ch_1")).chBonus, 1000);
    // 23:30 on 31 January and 30 days: 1 March.
    EXPECT_EQ(shop::VipStatusRecord("vip_gold").dump(),
              R"({"vip_gold":{"validTo":"2024-03-01 23:30:00"}})");
}

TEST(Purchase, TheSeasonPassRunsToTheSeasonsEndAndLeavesTheAds) {
    PurchaseRun run;
    auto season = *engine::Json::parse(
        R"({"endTime": "2024-02-29 23:59:59", "levels": [{"stars": 3, "free": true}]})");
    // The season must be in the profile before the grant record is made, because the end of the
    // pass is the end of the running season.
    run.profile().season = season;
    shop::BuyItemInfo info = shop::GrantRecordFor(run.item("season_pass"));
    ASSERT_TRUE(info.extra.has_value());
    shop::GrantOptions how;
    how.popup = "popup";
    how.offer = "action_season_pass";
    shop::GrantGoods(run.item("season_pass"), info, how);
    EXPECT_EQ(run.profile().season.getText("passTill"), "2024-02-29 23:59:59");
    // The pass is added to the season data in the profile; the levels that were there before have
    // to survive it.
    EXPECT_EQ(run.profile().season.get("levels")[0].getInt("stars"), 3);
    // The season pass is the exception among the items here: the purchases in the table above end
    // the ads, this one does not.
    EXPECT_FALSE(run.profile().freeFromAds());
    EXPECT_EQ(run.events().back(),
              "eventName=buy_inapp&p1=popup&p2=action_season_pass&p3=season_pass&p4=payer&p5=g2");
}

TEST(Purchase, AnOfferEndingOnPurchaseGoesWithTheGrant) {
    for (bool ends : {true, false}) {
        SCOPED_TRACE(ends);
        PurchaseRun run;
        fileOffer(run.profile(), "starter_pack", 5, ends);
        shop::GrantOptions how;
        // Naming the offer is not enough to remove it; its own record must also say that it ends
        // on purchase. The round with false keeps the record.
        how.endsOffer = "starter_pack";
        shop::GrantGoods(run.item("starter_pack"), {}, how);
        EXPECT_EQ(run.profile().actions.has("starter_pack"), !ends);
    }
}

TEST(Purchase, ABuyTapReportsTheClickAndHandsOverTheGroupsReadThen) {
    PurchaseRun run;
    std::optional<shop::PayGroups> seen;
    shop::Buy(run.item("ch_1"), "shop", std::nullopt,
              [&](const shop::BuyItemInfo&, const shop::PayGroups& groups) { seen = groups; });
    // No frames are run before this check, so the callback must be called within Buy itself.
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->payGroup, "payer");
    EXPECT_EQ(run.events().back(), "eventName=click_inapp&p1=shop&p3=ch_1&p4=payer&p5=g2");
    bool called = false;
    // For an unknown id the callback is never called, so a caller cannot come to grant an empty
    // item.
    shop::Buy(run.item("missing"), "shop", std::nullopt,
              [&](const shop::BuyItemInfo&, const shop::PayGroups&) { called = true; });
    EXPECT_FALSE(called) << "no item, nothing to buy";
}

}  // namespace
