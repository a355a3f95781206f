#pragma once
// The desktop stand-in for the mobile-ads service. Consent is always given and the service starts
// with one adapter ready. Loads answer in the next frame with an ad that can be shown once.
// Showing one puts a plainly labelled placeholder card over the whole screen, above everything
// else: an interstitial's card closes by its Close button at once; a rewarded video's card counts
// down kRewardSeconds of engine time, then reports the reward, and may be closed at any moment
// (closing before the end earns nothing).
//
// Tests script it through script(): failing consent, loads or shows, a reward that comes some
// seconds after the close or never, and a card that closes by itself. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace sdk {

class LocalAds final : public Ads {
public:
    // The length of the rewarded card's countdown, in seconds of engine time.
    static constexpr float kRewardSeconds = 3;
    // The card's object at the top of the world, and its parts below it.
    static constexpr const char* kCardName = "Test Ad";
    static constexpr const char* kCloseButtonPath = "Card/Close Button";
    static constexpr const char* kCountdownPath = "Card/Countdown";

    struct Script {
        std::optional<AdError> consentError;
        std::optional<AdError> formError;
        bool canRequestAds = true;
        bool interstitialLoadFails = false;
        // An interstitial load never answers, as without a network: none is ever held.
        bool interstitialLoadHangs = false;
        bool rewardedLoadFails = false;
        // Showing either kind fails (reported as failed-to-show in the next frame).
        bool showFails = false;
        // The earned reward is reported this many seconds after the close instead of at the end
        // of the countdown.
        std::optional<float> rewardAfterClose;
        // The countdown runs out but no reward is ever reported.
        bool rewardNever = false;
        // The card closes by itself this many seconds after it showed.
        std::optional<float> closeItselfAfter;
    };

    explicit LocalAds(engine::App& app);
    ~LocalAds() override;

    void updateConsentInfo(ErrorCallback done) override;
    void loadAndShowConsentFormIfRequired(ErrorCallback done) override;
    bool canRequestAds() const override;
    void initialize(std::function<void(std::optional<AdsInitializationStatus>)> done) override;
    void loadInterstitial(const std::string& adUnitId,
                          std::function<void(AdLoad<InterstitialAd>)> done) override;
    void loadRewarded(const std::string& adUnitId,
                      std::function<void(AdLoad<RewardedAd>)> done) override;

    Script& script();
    // The card on the screen, or nullptr.
    engine::Node* card() const;
    // The ad unit ids of every load asked for, in order.
    const std::vector<std::string>& loads() const;
    bool initialized() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace sdk
