#pragma once
// AdsHelper: the one ads controller of the run. It asks for the user's consent, starts the ads
// SDK (sdk::Ads), keeps at most one interstitial and one rewarded video loaded, decides whether an
// interstitial may be shown at a placement (ad-free players, the tutorial, a global cooldown, the
// "newGame" and "afterGame" cooldowns and a turn counter for "inGame"), and runs the rewarded-video
// flow with its result, waiting briefly for a reward that arrives after the video closed.
//
// It is a component on a persistent object at the top of the world, so it lives as long as the
// run; Instance() finds it. The SDK's answers are handed to the main thread through the run's
// QX::RoutineHost before they touch any field. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/scheduler.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace sdk {
class InterstitialAd;
class RewardedAd;
}  // namespace sdk

namespace services {

class AdsHelper : public engine::Component {
public:
    enum class RewardResult { WaitingForResult = 0, Error = 1, Rewarded = 2, Canceled = 3 };

    static constexpr const char* kTypeName = "AdsHelper";
    // The controller's object as content describes it (the Quillmoor edition's ad unit ids).
    static constexpr const char* kTemplate = "templates/services/ads_helper.xml";
    // How long a reward may come after the video closed, and how often the wait looks.
    static constexpr float waitForLateRewardSeconds = 2.0f;
    static constexpr float lateRewardPollSeconds = 0.3f;

    // The controller of the run, or nullptr before the run made it.
    static AdsHelper* Instance();
    // The run's controller, made from kTemplate (or bare, without content) on a persistent
    // object at the top of the world when there is none yet. Needs a running engine::App.
    static AdsHelper& Ensure();

    // Reads the cooldowns from the configuration, the first time only.
    void InitFromConfig();
    // Restarts the global cooldown for the time after the tutorial and clears IsTutorialActive.
    void OnTutotialFinished();
    // Shows the held interstitial when every rule allows it at `placement` ("inGame",
    // "afterGame", "newGame"; anything else has no placement rule); true when shown.
    bool ShowInterstitial(std::string_view placement);
    // Runs one rewarded video; `callback` runs at most once with the flow's result.
    void WatchVideo(std::function<void(RewardResult)> callback);
    bool IsShowingVideo() const { return _isShowingVideo; }
    void ResetShowingVideo() { _isShowingVideo = false; }
    bool IsTutorialActive() const { return _isTutorialActive; }
    void setIsTutorialActive(bool active) { _isTutorialActive = active; }

    // Ad unit ids; the Quillmoor edition's come from the object's attributes.
    const std::string& interstitialUnitId() const { return _interstitialUnitId; }
    const std::string& rewardedAdUnitId() const { return _rewardedAdUnitId; }
    bool hasInterstitial() const { return _interstitial != nullptr; }
    bool hasRewardedAd() const { return _rewardedAd != nullptr; }

    // <AdsHelper quillmoorInterstitialUnitId="..." quillmoorRewardedAdUnitId="..."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void start() override;
    void onDestroy() override;
    const char* typeName() const override { return kTypeName; }

    std::string quillmoorInterstitialUnitId;
    std::string quillmoorRewardedAdUnitId;

private:
    void Init();
    void StartSdk();
    void LoadRoutine();
    void LoadInterstitial();
    void LoadRewarded();
    void Listener_Interstitial(std::string_view state);
    void Listener_RewardedVideo(std::string_view state);
    engine::Routine WaitForLateReward();
    void DoVideoCallbackAndClear(bool clearRewardedAd);
    // Hands `action` to the main thread; it runs there while this controller lives.
    std::function<void(std::function<void()>)> toMainThread() const;

    std::string _interstitialUnitId;
    std::string _rewardedAdUnitId;
    std::shared_ptr<sdk::InterstitialAd> _interstitial;
    std::shared_ptr<sdk::RewardedAd> _rewardedAd;
    std::int64_t adCooldown_any = 0;
    std::int64_t adCooldown_newGame = 0;
    std::int64_t adCooldown_afterGame = 0;
    int adCooldown_turns_inGame = 0;
    std::int64_t lastAdShownTime_any = 0;
    std::int64_t lastAdShownTime_newGame = 0;
    std::int64_t lastAdShownTime_afterGame = 0;
    int turns_inGame = 0;
    std::string lastAdPlacement;
    RewardResult rewardResult = RewardResult::WaitingForResult;
    std::function<void(RewardResult)> rewardedCallback;
    engine::RoutineHandle _lateRewardWait;
    bool _isTutorialActive = false;
    bool _isShowingVideo = false;
    bool _initedFromConfig = false;
};

}  // namespace services
