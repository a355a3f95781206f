/*
 * Takes ads from consent to a shown ad and back to the next load. start() picks the edition's ad
 * unit ids, begins the consent steps and requests the first ads. The SDK answers through
 * callbacks, which toMainThread() turns into main-thread calls; the ad events among them reach one
 * of two listeners as state names. The listeners and the two load methods change the held ads, the
 * cooldown times and the video result, while ShowInterstitial() and WatchVideo() read them to
 * decide what can run. A new state name needs a branch in its listener, or it is just logged.
 */
#include "services/ads_helper.h"

#include <utility>

#include "core/config.h"
#include "core/profile.h"
#include "core/routine_host.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "sdk/ads.h"
#include "sdk/analytics.h"
#include "sdk/device.h"
#include "sdk/services.h"
#include "ui/hub.h"

namespace services {
namespace {

// The ad unit ids of the two ads accounts.
constexpr const char* kFirstAccountInterstitial = "vantor-ads-1/interstitial";
constexpr const char* kFirstAccountRewarded = "vantor-ads-1/rewarded";
constexpr const char* kSecondAccountInterstitial = "vantor-ads-2/interstitial";
constexpr const char* kSecondAccountRewarded = "vantor-ads-2/rewarded";

// Lives in the App's class state, so reading it needs a current App. The world owns the
// controller's node; this handle merely finds it.
struct InstanceSlot {
    engine::Handle<AdsHelper> helper;
};

const char* resultName(AdsHelper::RewardResult r) {
    switch (r) {
        case AdsHelper::RewardResult::WaitingForResult: return "WaitingForResult";
        case AdsHelper::RewardResult::Error: return "Error";
        case AdsHelper::RewardResult::Rewarded: return "Rewarded";
        case AdsHelper::RewardResult::Canceled: return "Canceled";
    }
    return "?";
}

// Without a configuration a setting reads as 0, which makes a cooldown end at once: the test now <
// last + 0 fails as soon as last is not in the future.
int globalsInt(const char* key) {
    core::Config* config = core::Config::Instance();
    return config != nullptr ? config->getGlobalsInt(key, 0) : 0;
}

// The run's host of main-thread hand-overs, made at the top of the world when there is none.
core::QX::RoutineHost& routineHost() {
    // An existing host is reused. Making one needs a current App, and the persistent flag is set
    // before the node joins the world.
    if (core::QX::RoutineHost* host = core::QX::RoutineHost::Instance()) return *host;
    auto node = std::make_unique<engine::Node>(core::QX::RoutineHost::kTypeName);
    node->setPersistent(true);
    auto* host = node->add<core::QX::RoutineHost>();
    engine::App::current()->world().addRoot(std::move(node));
    return *host;
}

}  // namespace

AdsHelper* AdsHelper::Instance() {
    engine::App* app = engine::App::current();
    return app != nullptr ? app->classState<InstanceSlot>().helper.get() : nullptr;
}

// Works in three steps: return the live controller, else build one from the template, else build a
// bare node. The last also replaces a template node that carries no AdsHelper, so the result is
// usable in each case.
AdsHelper& AdsHelper::Ensure() {
    if (AdsHelper* live = Instance()) return *live;
    engine::App& app = *engine::App::current();
    std::unique_ptr<engine::Node> node;
    try {
        if (app.hasContent()) node = app.content().instantiate(kTemplate);
    } catch (const engine::ContentError& e) {
        // Content that does not know the controller (a test's): it runs without its settings.
        engine::logWarning("AdsHelper, made without its content: {}", e.what());
    }
    if (node == nullptr || node->get<AdsHelper>() == nullptr) {
        node = std::make_unique<engine::Node>(kTypeName);
        node->add<AdsHelper>();
    }
    node->setPersistent(true);
    AdsHelper* helper = app.world().addRoot(std::move(node))->get<AdsHelper>();
    // awake() has set it already, unless the template left the object inactive.
    app.classState<InstanceSlot>().helper = helper;
    return *helper;
}

// The ids are set while the object is being built, because Init() copies them for the Quillmoor
// edition when start() runs.
void AdsHelper::fromContent(engine::Node& node, engine::Attributes& attributes) {
    auto* helper = node.add<AdsHelper>();
    helper->quillmoorInterstitialUnitId = attributes.text("quillmoorInterstitialUnitId");
    helper->quillmoorRewardedAdUnitId = attributes.text("quillmoorRewardedAdUnitId");
}

void AdsHelper::awake() {
    engine::App::current()->classState<InstanceSlot>().helper = this;
}

// Init() comes first because it fills in the unit ids that LoadRoutine() passes to the SDK. The
// consent answers are handed over separately, so LoadRoutine() does not wait for them.
void AdsHelper::start() {
    Init();
    LoadRoutine();
}

// The App may already be gone at shutdown. The slot is cleared when it names this controller or
// nothing, so a different controller registered in the meantime stays findable.
void AdsHelper::onDestroy() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    auto& slot = app->classState<InstanceSlot>();
    if (slot.helper.get() == this || slot.helper.get() == nullptr) slot.helper = nullptr;
    if (_interstitial) _interstitial->destroy();
}

// The SDK callbacks capture a bare `this`, and this wrapper is what makes that work: the action
// holds a weak token and looks at it when it runs, not when it is queued. An action still queued
// when the controller dies is therefore dropped. Callbacks that skip the wrapper would lose this
// check.
std::function<void(std::function<void()>)> AdsHelper::toMainThread() const {
    auto send = routineHost().mainThreadSender();
    std::weak_ptr<void> life = token();
    return [send, life](std::function<void()> action) {
        send(0, [life, action = std::move(action)] {
            if (!life.expired()) action();
        });
    };
}

// The ids depend on edition and platform. Blue uses the second account on Android and the first
// elsewhere; Green uses the first on both; Quillmoor takes its ids from the object's attributes.
void AdsHelper::Init() {
    bool android = sdk::services().device().isAndroid();
    switch (core::Config::ReskinVersion()) {
        case core::ReskinVersion::Quillmoor:
            _interstitialUnitId = quillmoorInterstitialUnitId;
            _rewardedAdUnitId = quillmoorRewardedAdUnitId;
            break;
        case core::ReskinVersion::Blue:
            _interstitialUnitId = android ? kSecondAccountInterstitial : kFirstAccountInterstitial;
            _rewardedAdUnitId = android ? kSecondAccountRewarded : kFirstAccountRewarded;
            break;
        case core::ReskinVersion::Green:
            _interstitialUnitId = kFirstAccountInterstitial;
            _rewardedAdUnitId = kFirstAccountRewarded;
            break;
    }
    auto main = toMainThread();
    // Consent is a chain of two answers, the info update and then the form. An error in either is
    // logged and ends the chain, so StartSdk() is reached after both came back without one. `main`
    // is copied into the inner callback because Init() may have returned long before it runs.
    sdk::services().ads().updateConsentInfo([this, main](std::optional<sdk::AdError> error) {
        main([this, main, error] {
            if (error) {
                engine::logError("AdsHelper, consentError: {}, {}", error->message, error->code);
                return;
            }
            sdk::services().ads().loadAndShowConsentFormIfRequired(
                [this, main](std::optional<sdk::AdError> formError) {
                    main([this, formError] {
                        if (formError) {
                            engine::logError("AdsHelper, formError: {}, {}", formError->message,
                                             formError->code);
                            return;
                        }
                        StartSdk();
                    });
                });
        });
    });
}

void AdsHelper::StartSdk() {
    sdk::Ads& ads = sdk::services().ads();
    if (!ads.canRequestAds()) {
        engine::logInfo("AdsHelper, ads may not be requested");
        return;
    }
    auto main = toMainThread();
    ads.initialize([this, main](std::optional<sdk::AdsInitializationStatus> status) {
        main([this, status] {
            engine::logInfo("AdsHelper, initialized, status received = {}",
                            status ? "True" : "False");
            if (status)
                for (const auto& [adapter, state] : status->adapterStates)
                    engine::logInfo("AdsHelper, adapter {}: {}", adapter, state);
            // Both loads are requested even when no status came. LoadInterstitial() and
            // LoadRewarded() first let go of an ad that LoadRoutine() may have brought in by now.
            LoadInterstitial();
            LoadRewarded();
        });
    });
}

// Looks at ads that are held, not at requests still under way.
void AdsHelper::LoadRoutine() {
    if (!_interstitial) LoadInterstitial();
    if (!_rewardedAd) LoadRewarded();
}

// The times are shifted so that the ordinary test, now < last + cooldown, also serves the initial
// cooldown. With a cooldown of 60, an initial cooldown of 20 and now = 1000, last becomes 960 and
// the test holds ads back until 1020; after a real showing the full 60 applies.
void AdsHelper::InitFromConfig() {
    // ShowInterstitial() calls this on each attempt. Without the early return every attempt would
    // restart the initial cooldowns, and they would keep moving ahead of the clock.
    if (_initedFromConfig) return;
    adCooldown_any = globalsInt("adCooldown_any");
    adCooldown_newGame = globalsInt("adCooldown_newGame");
    adCooldown_afterGame = globalsInt("adCooldown_afterGame");
    adCooldown_turns_inGame = globalsInt("adCooldown_turns_inGame");
    std::int64_t now = core::QX::Utils::nowSecs();
    lastAdShownTime_any = now + globalsInt("adInitialCooldown_any") - adCooldown_any;
    lastAdShownTime_newGame = now + globalsInt("adInitialCooldown_newGame") - adCooldown_newGame;
    lastAdShownTime_afterGame =
        now + globalsInt("adInitialCooldown_afterGame") - adCooldown_afterGame;
    _initedFromConfig = true;
}

// Uses the same shift as InitFromConfig() and counts on that having run, since it supplies
// adCooldown_any and sets lastAdShownTime_any itself.
void AdsHelper::OnTutotialFinished() {
    engine::logInfo("AdsHelper onTutorialFinished, applying adInitialCooldown_any_tutorial");
    lastAdShownTime_any =
        core::QX::Utils::nowSecs() + globalsInt("adInitialCooldown_any_tutorial") - adCooldown_any;
    _isTutorialActive = false;
}

// The order of the tests matters because of the turn counter: attempts refused for an ad-free
// player, a tutorial or a missing ad return before it and do not count as turns.
bool AdsHelper::ShowInterstitial(std::string_view placement) {
    InitFromConfig();
    auto refuse = [placement](const char* reason) {
        engine::logInfo("AdsHelper ShowInterstitial, {} ({})", reason, placement);
        return false;
    };
    core::Profile* profile = core::Profile::Instance();
    if (profile != nullptr && profile->freeFromAds()) return refuse("the player is free from ads");
    ui::Hub* hub = ui::Hub::current();
    // Any one of the three tutorial signs is enough; profile and hub may each be null and then say
    // nothing.
    if ((profile != nullptr && profile->isTutorial) || (hub != nullptr && hub->isTutorial()) ||
        _isTutorialActive)
        return refuse("the tutorial is running");
    if (!_interstitial || !_interstitial->canShowAd()) {
        engine::logInfo("AdsHelper ShowInterstitial, interstitial not loaded");
        return false;
    }
    // Counted before the cooldown tests, so a turn refused by the global cooldown still brings the
    // next ad closer. With adCooldown_turns_inGame at 3, the counts 1 to 3 are refused and 4
    // passes, if the global cooldown is over.
    if (placement == "inGame") ++turns_inGame;
    std::int64_t now = core::QX::Utils::nowSecs();
    // A cooldown ends on the exact second: with last = 1000 and a cooldown of 60, 1059 is refused
    // and 1060 passes.
    if (now < lastAdShownTime_any + adCooldown_any) return refuse("the global cooldown runs");
    if (placement == "inGame" && turns_inGame <= adCooldown_turns_inGame)
        return refuse("too few turns since the last one");
    if (placement == "newGame" && now < lastAdShownTime_newGame + adCooldown_newGame)
        return refuse("the newGame cooldown runs");
    if (placement == "afterGame" && now < lastAdShownTime_afterGame + adCooldown_afterGame)
        return refuse("the afterGame cooldown runs");
    // Remembered for Listener_Interstitial(), which needs it at closing time to know which
    // placement's limit to restart. The cooldowns are left alone here, so an ad that fails to show
    // does not use them up.
    lastAdPlacement = std::string(placement);
    engine::logInfo("AdsHelper ShowInterstitial, showing ({})", placement);
    _interstitial->show();
    return true;
}

// The held ad is destroyed before the request, so hasInterstitial() is false until the answer
// arrives.
void AdsHelper::LoadInterstitial() {
    if (_interstitial) {
        _interstitial->destroy();
        _interstitial.reset();
    }
    auto main = toMainThread();
    sdk::services().ads().loadInterstitial(
        _interstitialUnitId, [this, main](sdk::AdLoad<sdk::InterstitialAd> load) {
            main([this, main, load] {
                // A load counts as good when it has an ad and no error; the two are tested
                // separately because either may be missing.
                if (!load.ad || load.error) {
                    engine::logError("interstitial ad failed to load an ad with error : {}",
                                     load.error ? load.error->message : "no ad");
                    Listener_Interstitial("InterstitialFailedToLoad");
                    return;
                }
                engine::logInfo("Interstitial ad loaded with response : {}",
                                load.ad->responseInfo());
                Listener_Interstitial("InterstitialAdLoaded");
                // An answer to an earlier load may already have brought one.
                if (_interstitial && _interstitial != load.ad) _interstitial->destroy();
                _interstitial = load.ad;
                _interstitial->onAdFullScreenContentClosed = [this, main] {
                    main([this] { Listener_Interstitial("InterstitialClosed"); });
                };
                // An interstitial that could not be shown would otherwise stay held, unusable,
                // and block every later one: it is replaced like a closed one.
                _interstitial->onAdFullScreenContentFailed = [this, main](const sdk::AdError& e) {
                    main([this, e] {
                        engine::logError("Failed to show interstitial: {}", e.message);
                        Listener_Interstitial("InterstitialFailedToShow");
                    });
                };
            });
        });
}

// Closing restarts the global cooldown for every placement, and in addition the turn counter or
// the time of the placement that was shown. An unnamed placement touches just the global one.
void AdsHelper::Listener_Interstitial(std::string_view state) {
    engine::logInfo("AdsHelper, interstitial state: {}", state);
    if (state == "InterstitialClosed") {
        std::int64_t now = core::QX::Utils::nowSecs();
        lastAdShownTime_any = now;
        if (lastAdPlacement == "inGame")
            turns_inGame = 0;
        else if (lastAdPlacement == "newGame")
            lastAdShownTime_newGame = now;
        else if (lastAdPlacement == "afterGame")
            lastAdShownTime_afterGame = now;
        LoadInterstitial();
    } else if (state == "InterstitialFailedToShow") {
        // Unlike a closed ad, a failed one leaves times and turns as they were.
        LoadInterstitial();
    } else if (state == "InterstitialFailedToLoad") {
        if (_interstitial) _interstitial->destroy();
        _interstitial.reset();
    }
}

// The old video is let go before the request, so a WatchVideo() call made before the answer ends
// with Error.
void AdsHelper::LoadRewarded() {
    _rewardedAd.reset();
    auto main = toMainThread();
    sdk::services().ads().loadRewarded(
        _rewardedAdUnitId, [this, main](sdk::AdLoad<sdk::RewardedAd> load) {
            main([this, main, load] {
                if (!load.ad || load.error) {
                    engine::logError("Rewarded ad failed to load an ad with error : {}",
                                     load.error ? load.error->message : "no ad");
                    Listener_RewardedVideo("RewardedFailedToLoad");
                    return;
                }
                engine::logInfo("Rewarded ad loaded with response : {}", load.ad->responseInfo());
                Listener_RewardedVideo("RewardedAdLoaded");
                _rewardedAd = load.ad;
                _rewardedAd->onAdFullScreenContentClosed = [this, main] {
                    main([this] { Listener_RewardedVideo("RewardedClosed"); });
                };
                _rewardedAd->onAdFullScreenContentFailed = [this, main](const sdk::AdError& e) {
                    main([this, e] {
                        engine::logError("Failed to show rewarded: {}", e.message);
                        Listener_RewardedVideo("RewardedFailedToShow");
                    });
                };
            });
        });
}

// The result has to go back to WaitingForResult before the video is shown, since
// WaitForLateReward() takes any other value as a settled outcome.
void AdsHelper::WatchVideo(std::function<void(RewardResult)> callback) {
    sdk::services().analytics().designEvent("Ads:WatchVideo");
    rewardedCallback = std::move(callback);
    rewardResult = RewardResult::WaitingForResult;
    if (_rewardedAd && _rewardedAd->canShowAd()) {
        _isShowingVideo = true;
        auto main = toMainThread();
        // Earning the reward just records it. The caller hears of it after the video has closed,
        // by way of WaitForLateReward().
        _rewardedAd->show([this, main](const sdk::AdReward&) {
            main([this] { Listener_RewardedVideo("RewardedUserEarnedReward"); });
        });
        return;
    }
    engine::logInfo("AdsHelper WatchVideo, no rewarded ad loaded");
    rewardResult = RewardResult::Error;
    // With no video to show, the callback runs inside this call, before WatchVideo() returns.
    DoVideoCallbackAndClear(false);
}

void AdsHelper::Listener_RewardedVideo(std::string_view state) {
    engine::logInfo("AdsHelper, rewarded state: {}", state);
    // A reward also restarts the global interstitial cooldown, so that an interstitial does not
    // follow right behind a watched video.
    if (state == "RewardedUserEarnedReward") {
        rewardResult = RewardResult::Rewarded;
        lastAdShownTime_any = core::QX::Utils::nowSecs();
    } else if (state == "RewardedFailedToLoad" || state == "RewardedFailedToShow") {
        rewardResult = RewardResult::Error;
        DoVideoCallbackAndClear(true);
    } else if (state == "RewardedClosed") {
        // An earlier wait is stopped first, so that two waits cannot both settle the result.
        _lateRewardWait.stop();
        _lateRewardWait = engine::Scheduler::of(*this).start(*this, WaitForLateReward());
    }
}

// Reward and closing may arrive in either order. If the reward is already recorded the loop is
// skipped; otherwise the result is looked at every 0.3 seconds, and the wait ends at the first
// look past 2 seconds, at about 2.1.
engine::Routine AdsHelper::WaitForLateReward() {
    engine::Clock& clock = engine::App::current()->clock();
    double end = clock.time() + waitForLateRewardSeconds;
    while (rewardResult == RewardResult::WaitingForResult && clock.time() < end) {
        engine::logInfo("AdsHelper, WaitForLateReward hasReward = {}",
                        rewardResult == RewardResult::Rewarded ? "True" : "False");
        co_await engine::wait(lateRewardPollSeconds);
    }
    // Changes an open result alone, so a reward that came during the last pause still counts.
    if (rewardResult == RewardResult::WaitingForResult) rewardResult = RewardResult::Canceled;
    DoVideoCallbackAndClear(true);
    LoadRewarded();
}

void AdsHelper::DoVideoCallbackAndClear(bool clearRewardedAd) {
    engine::logInfo("AdsHelper, video result: {}", resultName(rewardResult));
    _isShowingVideo = false;
    _lateRewardWait.stop();
    _lateRewardWait = {};
    // Everything is settled before the caller runs, so that it may start the next video.
    if (clearRewardedAd) _rewardedAd.reset();
    // The member is emptied before the call. That keeps the callback from running twice, and lets
    // a WatchVideo() made inside it store its own callback without having it wiped afterwards.
    auto callback = std::exchange(rewardedCallback, nullptr);
    if (callback) callback(rewardResult);
}

}  // namespace services
