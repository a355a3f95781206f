#pragma once
// An off-screen run with the ads controller over the scripted local ads service: the
// configuration's globals, the profile, the tutorial of a stand-in match screen, and real taps on
// the stand-in's card, all on the simulated clock.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/world.h"
#include "sdk/local_ads.h"
#include "sdk/local_analytics.h"
#include "sdk/services.h"
#include "services/ads_helper.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"

namespace ads_test {

using Result = services::AdsHelper::RewardResult;

// The match screen as the controller sees it: only whether its tutorial runs.
class TutorialHub : public ui::Hub {
public:
    const ui::PopupTemplates& templates() const override { return templates_; }
    bool isTutorial() const override { return tutorial; }
    bool tutorial = false;

private:
    ui::PopupTemplates templates_;
};

inline testing_support::TestRunOptions runOptions() {
    testing_support::TestRunOptions o;
    o.wallStartMs = 1'790'000'000'000;  // a whole second, so that waits land inside seconds
    return o;
}

class AdsRun {
public:
    // `globals`: the configuration's "globals" section. `script` is set before the controller
    // starts its loads.
    // `startFrames`: frames run before the test goes on (the loads answer in the first ones).
    explicit AdsRun(const char* globals = "{}", sdk::LocalAds::Script script = {},
                    bool configure = true, int startFrames = 15)
        : run_(runOptions()), watch_(run_.app().log()) {
        auto local = std::make_unique<sdk::LocalAds>(run_.app());
        ads_ = local.get();
        ads_->script() = script;
        sdk::Services::of(run_.app()).use(std::move(local));
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        setGlobals(globals);
        helper_ = &services::AdsHelper::Ensure();
        ui::Hub::install(hub, *run_.world().addRoot("Match Screen"));
        if (configure) helper_->InitFromConfig();
        frames(startFrames);
    }

    void setGlobals(const char* globals) {
        auto document = engine::Json::parse(std::string(R"({"globals": )") + globals + "}");
        ASSERT_TRUE(document.has_value());
        ASSERT_TRUE(core::Config::Instance()->Parse(*document));
    }

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    sdk::LocalAds& ads() { return *ads_; }
    services::AdsHelper& helper() { return *helper_; }
    core::Profile& profile() { return *core::Profile::Instance(); }
    testing_support::LogWatch& log() { return watch_; }

    void frames(int count) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A real tap at the centre of an object of the card.
    void tapCard(const char* path) {
        frames(1);  // a tap reaches what has been drawn
        engine::Node* card = ads_->card();
        ASSERT_NE(card, nullptr) << "no card on the screen";
        engine::Node* n = card->find(path);
        ASSERT_NE(n, nullptr) << path;
        run_.tapAt(n->localToCanvas().apply(n->rect().localRect().center()));
    }
    // Closes the card on the screen by its button and lets the close reach the controller.
    void closeCard() {
        tapCard(sdk::LocalAds::kCloseButtonPath);
        frames(8);
    }

    // Starts a video whose result lands in results().
    void watch() {
        helper_->WatchVideo([this](Result r) { results_.push_back(r); });
    }
    const std::vector<Result>& results() const { return results_; }

    std::vector<std::string> designEvents() {
        auto* analytics = dynamic_cast<sdk::LocalAnalytics*>(&sdk::Services::of(app()).analytics());
        return analytics ? analytics->designEvents() : std::vector<std::string>{};
    }

    TutorialHub hub;

private:
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
    sdk::LocalAds* ads_ = nullptr;
    services::AdsHelper* helper_ = nullptr;
    std::vector<Result> results_;
};

}  // namespace ads_test
