// What the variants answer: sign-in and request parameters, layout, seasons, prices and the
// forced-update check.

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/main.h"
#include "core/persistent_game_data.h"
#include "core/platform_gp.h"
#include "core/platform_version.h"
#include "core/server_request.h"
#include "core/utils_clock.h"
#include "fakes.h"
#include "platform_run.h"
#include "sdk/local_store_catalogue.h"
#include "sdk/services.h"
#include "support/log_watch.h"

namespace {

using core::Platform;
using core::SocialPlatformType;
using core::net::Parameters;
using platform_test::PlatformRun;

// Keeps the order of the parameters, so the tests that compare these lists check the order in
// which keys are sent, not just their presence.
std::vector<std::string> keys(const Parameters& p) {
    std::vector<std::string> out;
    for (const auto& [k, v] : p) out.push_back(k);
    return out;
}

// Text that cannot be parsed gives a default value instead of stopping the test, so a slip in a
// literal shows up as a failed expectation further on.
engine::Json json(std::string_view text) {
    return engine::Json::parse(text).value_or(engine::Json());
}

TEST(Variants, GooglePlaySignInSendsTheReadableIdsAndTheVariantsNetworkOnly) {
    struct Case {
        SocialPlatformType network;
        std::vector<std::string> keys;
        const char* socialKey;
        const char* socialValue;
    };
    // These eight keys come first for every network. The network's id follows, then deviceName and
    // deviceType. There is no key for the imei, because the device reports it as empty.
    const std::vector<std::string> head{"platform",    "os",        "localTime",  "version",
                                        "deviceToken", "unityDuid", "macAddress", "androidId"};
    for (const Case& c : {Case{SocialPlatformType::FB, {"fbId"}, "fbId", "fb-1"},
                          Case{SocialPlatformType::VK, {"vkId"}, "vkId", "vk-2"},
                          Case{SocialPlatformType::NONE, {}, "", ""}}) {
        SCOPED_TRACE(core::toString(c.network));
        PlatformRun run;
        testing_support::LogWatch log(run.app().log());
        // The fields are filled in before the move, because the services own the device afterwards
        // and the local pointer is empty.
        auto device = std::make_unique<platform_test::FakeDevice>();
        device->mac = "02:00:00:00:00:00";
        device->imei = "";  // read, but empty: left out like an unreadable one
        device->secureId = "a1b2c3";
        sdk::services().use(std::move(device));
        auto& data = core::PersistentGameData::inst();
        data.deviceToken = "D7";
        // Both ids are stored in every case, so an id sent for the wrong network would appear as
        // an extra key.
        data.facebookId = "fb-1";
        data.vkontakteId = "vk-2";
        // The factory is in place before the variant is created and initialised, so the variant
        // can get its network from it. A null result means that there is no social network.
        Platform::SetSocialPlatformFactory(
            [&](SocialPlatformType) -> std::unique_ptr<core::SocialPlatform> {
                if (c.network == SocialPlatformType::NONE) return nullptr;
                return std::make_unique<platform_test::FakeSocial>(c.network);
            });
        auto p = Platform::create(Platform::GP_MOBILE);
        p->Init(nullptr);
        Parameters params;
        p->addAuthParams(params);

        std::vector<std::string> expected = head;
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        expected.insert(expected.end(), {"deviceName", "deviceType"});
        EXPECT_EQ(keys(params), expected);
        EXPECT_EQ(params.get("platform"), "gp");
        EXPECT_EQ(params.get("os"), "Android OS 13 / API-33");
        // The time comes from the run's own clock, which is why it can be compared with a fixed
        // text.
        EXPECT_EQ(params.get("localTime"), "2021-12-15 10:00:00");
        EXPECT_EQ(params.get("version"), core::Version::current());
        EXPECT_EQ(params.get("deviceToken"), "D7");
        EXPECT_EQ(params.get("unityDuid"), "duid-1");
        EXPECT_EQ(params.get("androidId"), "a1b2c3");
        EXPECT_EQ(params.get("deviceName"), "Pixel Test");
        EXPECT_EQ(params.get("deviceType"), "phone");
        // The case without a network has no key to look up. That no id is sent there is already
        // proved by the comparison of the key lists.
        if (*c.socialKey) {
            EXPECT_EQ(params.get(c.socialKey), c.socialValue);
        }
    }
}

TEST(Variants, ShorterSignInsOfTheBaseAndTheDebugForms) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    Parameters base, debug;
    auto standalone = Platform::create(Platform::STANDALONE);
    standalone->Init(nullptr);
    standalone->addAuthParams(base);
    EXPECT_EQ(keys(base), (std::vector<std::string>{"platform", "os", "localTime", "version"}))
        << "no device token is stored yet";
    // Stored only now, after the base sign-in has been checked without it. The debug sign-in below
    // must therefore include deviceToken.
    core::PersistentGameData::inst().deviceToken = "D7";
    auto tablet = Platform::create(Platform::GP_TABLET_DEBUG);
    tablet->Init(nullptr);
    tablet->addAuthParams(debug);
    // The debug form leaves out the time and the version and sends a fixed test id, where the
    // normal form sends the device's own unityDuid.
    EXPECT_EQ(keys(debug),
              (std::vector<std::string>{"platform", "os", "deviceToken", "unityDuid"}));
    EXPECT_EQ(debug.get("unityDuid"), "test-device-1");
}

TEST(Variants, EveryRequestCarriesAppIdPlatformAndVersionAfterTheCallersKeys) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    // The scene is set before the platform is detected, and the requests are built last, because
    // they take appId and platform from what was set up here.
    core::Main::setActiveScene(core::Main::TABLET_SCENE);
    Platform::detect(nullptr);
    core::net::ServerRequest roll("roll", {{"gameId", "5"}, {"dice", "1,2"}});
    EXPECT_EQ(keys(roll.parameters()),
              (std::vector<std::string>{"gameId", "dice", "appId", "platform", "version"}));
    EXPECT_EQ(roll.parameters().get("appId"), "gp_free");
    // A platform given by the caller is neither overwritten nor moved: it keeps its value "x" and
    // its place in front. For this request appId is added but version is not.
    core::net::ServerRequest own("getSession", {{"platform", "x"}});
    EXPECT_EQ(keys(own.parameters()), (std::vector<std::string>{"platform", "appId"}));
    EXPECT_EQ(own.parameters().get("platform"), "x");

    // A request can also be filled in after it is made. The common keys are added when
    // setParameters is called, so "late", set afterwards, comes behind version.
    core::net::ServerRequest later;
    later.command = "pickCell";
    later.setParameters({{"cell", "chance"}});
    later.parameters().set("late", "1");
    later.parameters().set("cell", "upper_1s");
    EXPECT_EQ(keys(later.parameters()),
              (std::vector<std::string>{"cell", "appId", "platform", "version", "late"}));
    EXPECT_EQ(later.parameters().get("cell"), "upper_1s") << "a key set again keeps its place";
    // Building a request gives it no id and leaves it in its first state, since it has not been
    // handed to a messenger here.
    EXPECT_EQ(later.requestId, core::net::ServerRequest::NO_ID);
    EXPECT_EQ(later.state, "new");
}

TEST(Variants, PhoneAndTabletLayouts) {
    struct Case {
        engine::Vec2 size;
        bool optimize;
    };
    // The shape decides, not the number of pixels: 1920 / 1080 and 1280 / 720 are both about 1.78
    // and need nothing, while 1800 / 1080 is about 1.67 and asks for the tighter layout.
    for (const Case& c :
         {Case{{1080, 1920}, false}, Case{{1080, 1800}, true}, Case{{720, 1280}, false}}) {
        platform_test::RunOptions options;
        options.size = c.size;
        PlatformRun run(options);
        testing_support::LogWatch log(run.app().log());
        auto phone = Platform::create(Platform::GP_MOBILE);
        phone->Init(nullptr);
        EXPECT_EQ(phone->NeedOptimizeLayout(), c.optimize) << c.size.x << " x " << c.size.y;
        // The phone layout works with a fixed width of 750, whatever the real width of the screen
        // is.
        EXPECT_EQ(phone->screenWidth, 750);
        EXPECT_EQ(phone->gameList_height, 300);
        EXPECT_EQ(phone->GetShopName(), "shop_gp_new");
    }
    platform_test::RunOptions options;
    options.size = {1600, 1200};
    PlatformRun run(options);
    testing_support::LogWatch log(run.app().log());
    // The edition is set before the variant is created, because the shift of the game list depends
    // on it. The tablet takes its width and height from the real screen, unlike the phone.
    for (auto edition : {core::ReskinVersion::Blue, core::ReskinVersion::Quillmoor}) {
        core::Config::SetReskinVersion(edition);
        auto tablet = Platform::create(Platform::GP_TABLET);
        tablet->Init(nullptr);
        EXPECT_EQ(tablet->screenWidth, 1600);
        EXPECT_EQ(tablet->screenHeight, 1200);
        EXPECT_TRUE(tablet->gameList_isFixed);
        EXPECT_EQ(tablet->gameList_yShift, edition == core::ReskinVersion::Quillmoor ? -17 : -4);
        EXPECT_FALSE(tablet->NeedOptimizeLayout());
    }
    EXPECT_TRUE(log.contains("PlatformGPTablet.Init, Screen.width = 1600, Screen.height = 1200"));
}

TEST(Variants, SeasonsCountMonthsOnTheServersClock) {
    PlatformRun run;  // the device's clock shows December 2021
    testing_support::LogWatch log(run.app().log());
    auto gp = Platform::create(Platform::GP_MOBILE);
    auto ipad = Platform::create(Platform::IPAD);
    auto web = Platform::create(Platform::WEBGL);
    // One season a month: with 16 in December 2021, number 1 falls in September 2020. The iPad's
    // count starts a month earlier, and the web count starts in this very month.
    EXPECT_EQ(gp->GetSeasonNumber(), 16);
    EXPECT_EQ(ipad->GetSeasonNumber(), 17);
    EXPECT_EQ(web->GetSeasonNumber(), 1);
    // Twenty days after 15 December is 4 January, so the season moves on by one although the
    // device's own clock still shows December.
    core::QX::Utils::SetServerTimeDiff(std::chrono::hours(24 * 20));  // the server is in January
    EXPECT_EQ(gp->GetSeasonNumber(), 17);
}

TEST(Variants, PricesComeFromTheStoreCatalogue) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    // The catalogue replaces the store of the run before any price is asked for. Its prices differ
    // from those in the items, so each text shows which source was used.
    sdk::services().use(std::make_unique<sdk::LocalStoreCatalogue>(
        std::vector<sdk::Product>{{"offer_1", "RUB", 129, ""},
                                  {"chips_1", "USD", 2, ""},
                                  {"chips_2", "EUR", 1.5, ""},
                                  {"chips_3", "XTS", 3, ""},
                                  {"free", "USD", 5, ""}}));
    auto gp = Platform::create(Platform::GP_MOBILE);
    auto debug = Platform::create(Platform::GP_MOBILE_DEBUG);
    auto ipadDebug = Platform::create(Platform::IPAD_DEBUG);
    struct Case {
        const char* item;
        const char* field;
        const char* text;
    };
    // A catalogue price wins over the item's own. The old price is scaled to match: 322.50 is 129
    // times 2.5, although 4.99 / 1.99 is nearer 2.508 and would give 323.47. Whole amounts have no
    // decimals, others have two, and a currency without a sign shows its code. An item that is not
    // in the catalogue shows its own price in dollars, and a price of 0 leaves the old price
    // unscaled.
    for (const Case& c : {
             Case{R"({"id": "offer_1", "price": "1.99", "old_price": "4.99"})", "old_price",
                  "руб. 322.50"},
             Case{R"({"id": "offer_1", "price": "1.99", "old_price": "4.99"})", "price",
                  "руб. 129"},
             Case{R"({"id": "chips_1", "price": "1.99"})", "price", "$2"},
             Case{R"({"id": "chips_2", "price": "1.49"})", "price", "€1.50"},
             Case{R"({"id": "chips_3", "price": "2.99"})", "price", "XTS 3"},
             Case{R"({"id": "unknown", "price": "0.99"})", "price", "$0.99"},
             Case{R"({"id": "free", "price": "0", "old_price": "4.99"})", "old_price", "$4.99"},
         }) {
        SCOPED_TRACE(std::string(c.item) + " " + c.field);
        EXPECT_EQ(gp->GetPriceString(json(c.item), c.field, false), c.text);
    }
    // The catalogue lists offer_1 at 129 roubles, but the debug variants show the item's own
    // price. The iPad call, made with true, puts the sign behind the number.
    auto item = json(R"({"id": "offer_1", "price": "1.99"})");
    EXPECT_EQ(debug->GetPriceString(item, "price", false), "$1.99");
    EXPECT_EQ(ipadDebug->GetPriceString(item, "price", true), "1.99$");
}

TEST(Variants, StorePagesByBuildFlavour) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    auto gp = Platform::create(Platform::GP_MOBILE);
    // Set after the variant was created, so the page is looked up when it is asked for and not
    // fixed at creation.
    core::Config::Instance()->setAppId("gp_free_qm");
    EXPECT_EQ(gp->StoreUrl(),
              "https://play.google.com/store/apps/details?id=games.vantor.dice.quillmoor");
    // A page is registered for this app id on purpose, to show that the Google Play variant still
    // does not return it.
    Platform::SetStoreUrl("ys_free", "https://store.example/ys");
    core::Config::Instance()->setAppId("ys_free");
    EXPECT_EQ(gp->StoreUrl(), "") << "only the Google Play flavours have a page here";
    EXPECT_EQ(Platform::create(Platform::IPAD)->StoreUrl(), "");
}

TEST(Variants, TheForcedUpdateCheck) {
    using core::ReskinVersion;
    // The flag may be a JSON boolean or a text in any case, and each edition has its own list.
    // "2.0-beta" is not a readable version.
    const auto list = json(R"({
        "versions": {"gp": {"v": "2.0", "forceUpdate": true}, "sa": {"v": "2.0", "forceUpdate": "false"}},
        "versions_green": {"gp": {"v": "1.2.0", "forceUpdate": "TRUE"}},
        "versions_qm": {"gp": {"v": "2.0-beta", "forceUpdate": true}}})");
    struct Case {
        ReskinVersion edition;
        const char* code;
        const char* running;
        int result;
    };
    // The result is 2 for a forced update, 1 for a newer version that may be skipped, and 0 for
    // nothing to do. A platform missing from the list, or a version that cannot be read on either
    // side, gives 0, so a bad entry never locks a player out.
    for (const Case& c :
         {Case{ReskinVersion::Blue, "gp", "1.9.5", 2}, Case{ReskinVersion::Blue, "sa", "1.9.5", 1},
          Case{ReskinVersion::Blue, "gp", "2.0", 0}, Case{ReskinVersion::Blue, "gp", "2.0.1", 0},
          Case{ReskinVersion::Blue, "ok", "1.0", 0}, Case{ReskinVersion::Green, "gp", "1.2", 2},
          Case{ReskinVersion::Quillmoor, "gp", "1.0", 0},
          Case{ReskinVersion::Blue, "gp", "dev-build", 0}}) {
        EXPECT_EQ(core::checkIfNeedUpdate(list, c.edition, c.code, c.running), c.result)
            << static_cast<int>(c.edition) << " " << c.code << " " << c.running;
    }
    struct Order {
        const char* a;
        const char* b;
        std::optional<int> order;
    };
    // Parts are compared as numbers, so 1.10 is above 1.9. A missing part ranks below a written 0,
    // which puts 1.2 before 1.2.0 and is why the Green case above asks for an update. Only two to
    // four numeric parts make a version; anything else has no order and gives an empty result.
    for (const Order& o :
         {Order{"1.2", "1.2.0", -1}, Order{"1.10", "1.9", 1}, Order{"2.0.0.1", "2.0.0.1", 0},
          Order{"1", "1.0", std::nullopt}, Order{"1.2.3.4.5", "1.0", std::nullopt},
          Order{"1.x", "1.0", std::nullopt}, Order{"1..2", "1.0", std::nullopt}}) {
        EXPECT_EQ(core::compareVersions(o.a, o.b), o.order) << o.a << " vs " << o.b;
    }

    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    // Written straight into the configuration, without parsing a whole document. The version is
    // set very high, so that the one really running is below it.
    core::Config::Instance()->data =
        json(R"({"versions": {"gp": {"v": "99.0", "forceUpdate": true}}})");
    auto gp = Platform::create(Platform::GP_MOBILE);
    gp->Init(nullptr);
    EXPECT_EQ(gp->CheckIfNeedUpdate(), 2);
    // The document has no list for Green, so the same variant, not created again, now finds
    // nothing to update to.
    core::Config::SetReskinVersion(ReskinVersion::Green);
    EXPECT_EQ(gp->CheckIfNeedUpdate(), 0) << "the Green edition reads its own list";
}

}  // namespace
