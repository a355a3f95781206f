// The desktop stand-ins of the outside services: what they keep, when they answer, and what
// they read from the device.

#include <gtest/gtest.h>

#include <thread>

#include "engine/node.h"
#include "engine/world.h"
#include "sdk/local_analytics.h"
#include "sdk/local_attribution.h"
#include "sdk/local_device.h"
#include "sdk/local_push_messaging.h"
#include "sdk/local_store_catalogue.h"
#include "sdk/services.h"
#include "sdk_run.h"
#include "support/log_watch.h"

namespace {

using sdk_test::SdkRun;
using sdk_test::TempDir;

// Asks for the service anew at each call, so it follows the run that is alive at the moment. The
// cast is not checked at run time: the registered push service must really be the local one.
sdk::LocalPushMessaging& push() {
    return static_cast<sdk::LocalPushMessaging&>(sdk::services().push());
}

TEST(LocalPushMessaging, TheTokenIsMadeOnceForTheInstallAndReachesLiveListeners) {
    TempDir dir;
    std::string first;
    {
        // The first run has to end before the second opens the same folder, hence the inner block;
        // only the strings outside it carry over.
        SdkRun run(dir.path);
        testing_support::LogWatch log(run.app().log());
        engine::Node* screen = run.app().world().addRoot("Screen");
        engine::Node* gone = run.app().world().addRoot("Gone");
        std::vector<std::string> heard, late, dropped;
        // Three listeners: one stays, one loses its owner node, one is unsubscribed. The latter
        // two drop out before the first frame runs, so a token delivered later must pass them by.
        push().subscribeToken(*screen, [&](const std::string& t) { heard.push_back(t); });
        push().subscribeToken(*gone, [&](const std::string& t) { late.push_back(t); });
        int id =
            push().subscribeToken(*screen, [&](const std::string& t) { dropped.push_back(t); });
        push().unsubscribeToken(id);
        gone->destroy();
        // The caller gets the token at once, while listeners wait for a frame.
        first = push().token();
        EXPECT_TRUE(heard.empty()) << "tokens arrive in a later frame";
        run.frames(1);
        EXPECT_EQ(heard, std::vector<std::string>{first});
        push().refreshToken();
        run.frames(2);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_NE(heard[1], first);
        // From here on the variable holds the refreshed token, so the second run proves that the
        // replacement was stored and not just the first one made.
        first = heard[1];
        EXPECT_TRUE(late.empty());
        EXPECT_TRUE(dropped.empty());
        EXPECT_FALSE(log.contains(first)) << "the token stays out of the log";
    }
    SdkRun again(dir.path);
    EXPECT_EQ(push().token(), first) << "kept for the install";
}

TEST(LocalPushMessaging, TheCheckAnswersFromAWorkerThread) {
    TempDir dir;
    SdkRun run(dir.path);
    testing_support::LogWatch log(run.app().log());
    std::thread::id answeredOn;
    // Starts as the opposite of the expected answer, so a callback that never ran cannot pass for
    // a correct one.
    sdk::DependencyStatus status = sdk::DependencyStatus::Available;
    push().setDependencyStatus(sdk::DependencyStatus::UnavailableUpdateRequired);
    push().checkDependencies([&](sdk::DependencyStatus s) {
        answeredOn = std::this_thread::get_id();
        status = s;
    });
    // The callback writes to locals of this test from another thread. Joining first makes those
    // writes visible to the checks below and keeps the thread from outliving the variables.
    push().join();
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(status, sdk::DependencyStatus::UnavailableUpdateRequired);
    EXPECT_STREQ(sdk::toString(status), "UnavailableUpdateRequired");
    EXPECT_EQ(push().checks(), 1);
}

TEST(LocalAnalytics, KeepsAndLogsEveryCallInOrder) {
    TempDir dir;
    SdkRun run(dir.path);
    testing_support::LogWatch log(run.app().log());
    auto& analytics = static_cast<sdk::LocalAnalytics&>(sdk::services().analytics());
    analytics.setUserProperty("IsOldUser", "0");
    // Setting a property again replaces its value for later reads, yet both calls stay in the
    // records.
    analytics.setUserProperty("IsOldUser", "1");
    analytics.start();
    analytics.start();
    analytics.setUserId("4021");
    analytics.designEvent("tutorial:step_1");
    analytics.designEvent("tutorial:roll", 2.5);
    EXPECT_EQ(analytics.userProperty("IsOldUser"), "1");
    EXPECT_EQ(analytics.userProperty("Other"), std::nullopt);
    EXPECT_EQ(analytics.userId(), "4021");
    EXPECT_TRUE(analytics.started());
    // Two property calls, one start, the user id and two design events make six.
    EXPECT_EQ(analytics.records().size(), 6u) << "a second start is no event";
    EXPECT_EQ(analytics.designEvents(),
              (std::vector<std::string>{"tutorial:step_1", "tutorial:roll"}));
    EXPECT_TRUE(log.contains("Analytics: design event tutorial:roll = 2.5"));
    EXPECT_TRUE(log.contains("Analytics: user property IsOldUser = 1"));
}

TEST(LocalAttribution, ReportsTheInstallOnceAfterItsStart) {
    TempDir dir;
    // Both passes use the same folder, so the second one finds what the first left there and must
    // no longer report a first launch.
    for (bool firstRun : {true, false}) {
        SdkRun run(dir.path);
        testing_support::LogWatch log(run.app().log());
        auto& attribution = static_cast<sdk::LocalAttribution&>(sdk::services().attribution());
        engine::Node* owner = run.app().world().addRoot("Receiver");
        std::vector<sdk::Attribution::ConversionData> early, late;
        attribution.onConversionData(*owner, [&](const auto& d) { early.push_back(d); });
        run.frames(2);
        EXPECT_TRUE(early.empty()) << "nothing before the start";
        attribution.start("dev-key-123456", "");
        // The repeated start is counted, as starts() gives 2, but it must not deliver the
        // conversion data a second time.
        attribution.start("dev-key-123456", "");
        // Subscribed after the start, this listener still gets the data, once, in the same frame
        // as the one that was waiting from before.
        attribution.onConversionData(*owner, [&](const auto& d) { late.push_back(d); });
        attribution.setCustomerUserId("77");
        attribution.setUninstallToken("push-abc123");
        run.frames(1);
        ASSERT_EQ(early.size(), 1u);
        ASSERT_EQ(late.size(), 1u);
        EXPECT_EQ(early[0].at("install_type"), "organic");
        EXPECT_EQ(early[0].at("is_first_launch"), firstRun ? "true" : "false");
        EXPECT_EQ(attribution.starts(), 2);
        EXPECT_EQ(attribution.customerUserId(), "77");
        EXPECT_EQ(attribution.uninstallToken(), "push-abc123");
        EXPECT_FALSE(log.contains("push-abc123"));
        EXPECT_FALSE(log.contains("dev-key-123456"));
    }
}

TEST(LocalStoreCatalogue, ListsProductsFromItsTable) {
    sdk::LocalStoreCatalogue store;
    ASSERT_TRUE(store.product("bonus_rolls_10").has_value());
    EXPECT_EQ(store.product("bonus_rolls_10")->currencyCode, "USD");
    // Product ids are matched with their case.
    EXPECT_FALSE(store.product("BONUS_ROLLS_10").has_value());
    // put replaces the entry when the id is known, so the currency and price change, and adds a
    // new one when it is not.
    store.put({"bonus_rolls_10", "EUR", 1.09, "10"});
    store.put({"new_pack", "GBP", 3, "new"});
    EXPECT_EQ(store.product("bonus_rolls_10")->price, 1.09);
    EXPECT_EQ(store.product("new_pack")->currencyCode, "GBP");
}

TEST(LocalDevice, ReadsTheBackendsDisplayAndKeepsAnIdForTheInstall) {
    TempDir dir;
    // deviceId is left unset here, which is what makes the device create an id of its own.
    engine::DisplayInfo phone;
    phone.dpi = 420;
    phone.deviceModel = "Desk Phone";
    phone.operatingSystem = "Android OS 13 / API-33";
    std::string id, secure;
    {
        SdkRun run(dir.path, phone);
        testing_support::LogWatch log(run.app().log());
        sdk::Device& device = sdk::services().device();
        EXPECT_EQ(device.model(), "Desk Phone");
        EXPECT_TRUE(device.isAndroid());
        sdk::DisplayMetrics m = device.displayMetrics();
        // Density is the dpi over Android's baseline of 160: 420 / 160 = 2.625.
        EXPECT_FLOAT_EQ(m.density, 2.625f);
        EXPECT_EQ(m.densityDpi, 420);
        // Width and height come from the window size that SdkRun sets, not from the display info.
        EXPECT_EQ(m.widthPixels, 1080);
        EXPECT_EQ(m.heightPixels, 1920);
        id = device.uniqueId();
        EXPECT_EQ(id.size(), 32u) << "made for the install when the backend has none";
        // A missing id becomes an empty string, so the length check below fails cleanly instead of
        // reading an empty optional.
        secure = device.secureSettingsId().value_or("");
        EXPECT_EQ(secure.size(), 16u);
        EXPECT_FALSE(device.wifiMacAddress().has_value());
        EXPECT_FALSE(device.telephonyId().has_value());
    }
    {
        SdkRun run(dir.path, phone);
        // Same folder, new run: both generated ids must come back unchanged.
        EXPECT_EQ(sdk::services().device().uniqueId(), id);
        EXPECT_EQ(sdk::services().device().secureSettingsId(), secure);
    }
    engine::DisplayInfo desktop;
    // An id reported by the backend wins over the generated one, although the shared folder
    // already holds that from the earlier runs.
    desktop.deviceId = "backend-id";
    SdkRun run(dir.path, desktop);
    EXPECT_EQ(sdk::services().device().uniqueId(), "backend-id");
    EXPECT_FALSE(sdk::services().device().isAndroid());
    // Without Android there is no secure settings id, even in a folder where the phone runs had
    // one.
    EXPECT_FALSE(sdk::services().device().secureSettingsId().has_value());
}

}  // namespace
