// Which ad units the controller loads: the Quillmoor edition's from its content, the default
// edition's on Android from the second ads account, every other case from the first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "engine/app.h"
#include "engine/content.h"
#include "sdk/local_ads.h"
#include "sdk/services.h"
#include "services/ads_helper.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

TEST(AdUnits, FollowTheEditionAndTheDevice) {
    struct Case {
        core::ReskinVersion edition;
        const char* operatingSystem;
        const char* interstitial;
        const char* rewarded;
    };
    // Blue on iOS and Green on Android both get the first account, so neither the edition nor the
    // system alone selects the second.
    const Case cases[] = {
        {core::ReskinVersion::Blue, "Android OS 13 / API-33", "vantor-ads-2/interstitial",
         "vantor-ads-2/rewarded"},
        {core::ReskinVersion::Blue, "iOS 17", "vantor-ads-1/interstitial", "vantor-ads-1/rewarded"},
        {core::ReskinVersion::Green, "Android OS 13 / API-33", "vantor-ads-1/interstitial",
         "vantor-ads-1/rewarded"},
        {core::ReskinVersion::Quillmoor, "Android OS 13 / API-33",
         "vantor-ads-quillmoor/interstitial", "vantor-ads-quillmoor/rewarded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interstitial);
        // The operating system has to be in the options before they are moved into the run.
        testing_support::TestRunOptions o;
        o.display.operatingSystem = c.operatingSystem;
        engine::ContentRegistry registry;
        registry.component("AdsHelper", services::AdsHelper::fromContent);
        // Every case builds a new run, so the controller of one case is not carried into the next.
        // The watch is declared after the run and destroyed before it, while the log it uses still
        // exists.
        testing_support::TestRun run(std::move(o));
        testing_support::LogWatch watch(run.app().log());
        run.app().setContent(std::make_unique<engine::Content>(run.app().resources(), registry,
                                                               engine::ContentOptions{}));
        core::Config::SetReskinVersion(c.edition);
        auto local = std::make_unique<sdk::LocalAds>(run.app());
        // The reference is taken before ownership moves to the services, so the test can still
        // read the recorded loads.
        sdk::LocalAds& ads = *local;
        sdk::Services::of(run.app()).use(std::move(local));
        // Called only after content, edition and ads are in place, so the controller starts with
        // this case's setup.
        services::AdsHelper& helper = services::AdsHelper::Ensure();
        EXPECT_EQ(services::AdsHelper::Instance(), &helper);
        EXPECT_EQ(&services::AdsHelper::Ensure(), &helper) << "one controller for the run";
        run.frames(15);
        // Within 15 frames each unit is requested twice, in alternating order; the comparison also
        // fails on an extra load.
        EXPECT_EQ(ads.loads(), (std::vector<std::string>{c.interstitial, c.rewarded, c.interstitial,
                                                         c.rewarded}));
    }
    // The edition is static and outlives the run, so it is put back for tests that follow in the
    // same process.
    core::Config::SetReskinVersion(core::ReskinVersion::Blue);
}

}  // namespace
