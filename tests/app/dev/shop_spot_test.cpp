// The developers' spot in the shop's upper right corner, tapped on the real client: it asks the
// ads controller for an interstitial at the "cheat" placement, whose own rules decide (right after
// the tutorial its cooldown holds the card back), and asks nothing for a player free from ads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/profile.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "server/local_server.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

engine::Node* shopPanel(Harness& h) {
    return h.app().world().find("Canvas/Popups Layer/Shop");
}

std::size_t countLines(const testing_support::LogWatch& log, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(
        log.lines().begin(), log.lines().end(),
        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

class ShopSpot : public ::testing::TestWithParam<testing_support::DeviceSetup> {};

TEST_P(ShopSpot, TheUpperRightCornerAsksForACheatInterstitialUnlessThePlayerIsFreeFromAds) {
    const bool tablet = GetParam().tablet;
    std::filesystem::path dir = testing_support::makeTempDir("vantor-spot");
    server::LocalServer local(testing_support::localServerOptions(dir, 17));
    ASSERT_TRUE(local.start());
    HarnessOptions options;
    GetParam().apply(options);
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    options.interstitials = true;
    auto h = std::make_unique<Harness>(options);
    testing_support::LogWatch log(h->app().log());
    testing_support::finishTutorial(*h);
    if (HasFatalFailure()) return;
    testing_support::closePopups(*h);
    if (!tablet) {
        ASSERT_EQ(testing_support::openLobbyByTaps(*h), "");
    }
    ASSERT_EQ(testing_support::tapReachable(*h, "Shop Button"), "");
    ASSERT_TRUE(waitFor(*h, 3, [&] { return shopPanel(*h) != nullptr; }));
    h->wait(1.0);  // the slide
    engine::Node* spot = shopPanel(*h)->find("Upper Right");
    ASSERT_NE(spot, nullptr);
    std::string why;
    ASSERT_TRUE(h->reachable(*spot, &why)) << why;
    testing_support::shotIfAsked(*h, GetParam().name() + "_shop_spot.png");

    // Right after the tutorial the ads controller's own cooldown holds the card back.
    log.clear();
    ASSERT_EQ(h->tap(spot->path()), "");
    EXPECT_EQ(countLines(log, "Upper Right Click"), 1u);
    EXPECT_EQ(countLines(log, "ShowInterstitial, the global cooldown runs (cheat)"), 1u);

    // A player free from ads: the click is logged and nothing is asked.
    core::Profile::Instance()->options["disableAds"] = "1";
    log.clear();
    ASSERT_EQ(h->tap(spot->path()), "");
    EXPECT_EQ(countLines(log, "Upper Right Click"), 1u);
    EXPECT_EQ(countLines(log, "ShowInterstitial"), 0u);
    h.reset();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ShopSpot,
    ::testing::Values(testing_support::DeviceSetup{false, app::EditionId::Blue, "en_US"},
                      testing_support::DeviceSetup{true, app::EditionId::Green, "de_DE"}),
    [](const ::testing::TestParamInfo<testing_support::DeviceSetup>& p) { return p.param.name(); });

}  // namespace
