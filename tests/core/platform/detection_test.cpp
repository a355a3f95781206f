// Detection of the platform variant and the choice of scene and screen orientations.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/config.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/screen_metrics.h"
#include "platform_run.h"
#include "support/log_watch.h"

namespace {

using core::Main;
using core::Platform;
using core::ScreenOrientations;
using platform_test::PlatformRun;
using platform_test::RunOptions;

const ScreenOrientations kPortrait{true, false, false, false};
const ScreenOrientations kLandscape{false, false, true, true};

// Each case gets a fresh run, sets the state that detection reads, starts the game once and then
// checks everything the start decided.
TEST(Detection, ChoosesTheVariantTheSceneAndTheOrientations) {
    struct Case {
        const char* name;
        RunOptions options;
        const char* scene;  // shown before the start
        const char* appId;  // before detection
        const char* id;
        const char* loaded;  // "" when nothing is loaded
        ScreenOrientations orientations;
        // The Google Play variants replace whatever app id was set with "gp_free", while
        // Standalone keeps the one it finds.
        const char* appIdAfter;
    };
    // On Android the diagonal in inches decides: 576 x 768 pixels is 960 along the diagonal, and
    // at density 1 (160 dpi) that is exactly 6 inches, which already counts as a tablet, while 566
    // x 755 comes to about 5.9 and is a phone. On a desktop the scene already shown decides, and
    // nothing is loaded if it is one of the two game scenes.
    const Case cases[] = {
        {"4.6-inch phone", RunOptions::android(1080, 1920, 3), "", "gp_paid", "gpMobile",
         "MobileScene", kPortrait, "gp_free"},
        {"9.4-inch tablet", RunOptions::android(1600, 2560, 2), "MainScene", "ys_free", "gpTablet",
         "TabletScene", kLandscape, "gp_free"},
        {"5.9 inches", RunOptions::android(566, 755, 1), "", "", "gpMobile", "MobileScene",
         kPortrait, "gp_free"},
        {"exactly 6 inches", RunOptions::android(576, 768, 1), "", "", "gpTablet", "TabletScene",
         kLandscape, "gp_free"},
        {"desktop in the tablet scene", RunOptions{}, "TabletScene", "custom", "gpTablet", "",
         kLandscape, "gp_free"},
        {"desktop in the phone scene", RunOptions{}, "MobileScene", "custom", "gpMobile", "",
         kPortrait, "gp_free"},
        {"desktop elsewhere", RunOptions{}, "", "custom", "Standalone", "TabletScene", kLandscape,
         "custom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformRun run(c.options);
        testing_support::LogWatch log(run.app().log());
        std::vector<std::string> loaded;
        // The hook writes into this iteration's vector, so it has to be installed anew for each
        // case, and before init(), which does the loading.
        Main::hooks().loadScene = [&](const std::string& scene) { loaded.push_back(scene); };
        // The scene and the app id are inputs of detection, so both must be in place before
        // init().
        Main::setActiveScene(c.scene);
        core::Config::Instance()->setAppId(c.appId);

        Main::init();
        EXPECT_EQ(Platform::Id(), c.id);
        // An empty name must become an empty list, not a list holding one empty string. Comparing
        // whole lists also catches a scene that is loaded twice.
        EXPECT_EQ(loaded, std::string(c.loaded).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.loaded});
        EXPECT_EQ(Main::allowedOrientations(), c.orientations);
        EXPECT_EQ(core::Config::Instance()->appId(), c.appIdAfter);
        EXPECT_TRUE(Main::wasInited());
        EXPECT_EQ(Platform::Instance()->IsMobile(), std::string(c.id) == "gpMobile");
        if (std::string(c.name) == "exactly 6 inches") {
            // The exact comparison is deliberate: 960 / 160 has no rounding error in a float, and
            // a result a hair below 6 would turn this display into a phone.
            EXPECT_EQ(core::DisplayAndroidMetrics::Size(), 6.0f);
        }
    }
}

// Covers the life of the single instance: asking for it too early raises an error, detection
// creates it, and later calls return the same object.
TEST(Detection, TheVariantIsMadeOnceAndNotBeforeDetection) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    // The message is announced to the log watch before the call that raises it, because the error
    // is expected here.
    log.expectError("Call Platform.detect() first.");
    EXPECT_FALSE(Platform::isDetected());
    try {
        Platform::Instance();
        ADD_FAILURE() << "no error raised";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Call Platform.detect() first.");
    }
    int ready = 0;
    // No frame runs between this call and the check of the counter, so detect() has to call back
    // before it returns.
    Platform::detect([&] { ++ready; });
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Platform::isDetected());
    Platform* first = Platform::Instance();
    EXPECT_EQ(Platform::Instance(), first);
    EXPECT_EQ(first->platform, "ios") << "the standalone build sends its own code";
    EXPECT_TRUE(log.contains("Created Standalone platform"));
}

// Uses the factory directly, without detection, so ids that this desktop run would not choose are
// covered too.
TEST(Detection, EveryIdMakesItsVariantAndAnUnknownOneNone) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    struct Case {
        const char* id;
        const char* code;  // after Init
        bool mobile;
    };
    for (const Case& c : {Case{"Standalone", "ios", false}, Case{"Odnoklassniki", "ok", false},
                          Case{"Ok_debug", "ok", false}, Case{"iPad", "sa", false},
                          Case{"iPadDebug", "sa", false}, Case{"iPhone", "sa", false},
                          Case{"iPhoneDebug", "sa", false}, Case{"gpTablet", "gp", false},
                          Case{"gpTabletDebug", "gp", false}, Case{"gpMobile", "gp", true},
                          Case{"gpMobileDebug", "gp", true}, Case{"ysTablet", "ys", false},
                          Case{"ysMobile", "ys", true}, Case{"webgl", "sa", false}}) {
        SCOPED_TRACE(c.id);
        auto p = Platform::create(c.id);
        ASSERT_NE(p, nullptr);
        // A null callback is accepted, and `platform` is read after Init because that is when the
        // code is set.
        p->Init(nullptr);
        EXPECT_EQ(p->platform, c.code);
        EXPECT_EQ(p->IsMobile(), c.mobile);
    }
    // An unknown id gives a null pointer, not an exception or a default variant.
    EXPECT_EQ(Platform::create("android"), nullptr);
    auto ok = Platform::create("Ok_debug");
    ok->Init(nullptr);
    EXPECT_EQ(ok->bottomOffset, 63);
    EXPECT_FLOAT_EQ(ok->screenScale, 0.923f);
}

}  // namespace
