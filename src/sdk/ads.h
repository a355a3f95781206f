#pragma once
// The mobile-ads service and its user-consent part: updating the consent information, the
// consent form, whether ads may be requested, starting the service, and loading and showing
// full-screen interstitials and rewarded videos for an ad unit id.
//
// Answers and events may come on any thread (a real service answers on its own); whoever listens
// hands them to the main thread before touching the scene. A listener is set before the ad is
// shown and is called at most once per event.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

struct AdError {
    int code = 0;
    std::string message;
};

// A load's answer: the ad, or the error (a load without an ad and without an error is a failure
// too).
template <class Ad>
struct AdLoad {
    std::shared_ptr<Ad> ad;
    std::optional<AdError> error;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// The start's answer: each adapter's name and state ("Ready", "NotReady"); no status when the
// service told nothing.
struct AdsInitializationStatus {
    std::map<std::string, std::string> adapterStates;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool canShowAd() const = 0;
    // What the service says about the ad's source, for the log.
    virtual std::string responseInfo() const = 0;

    // The ad's full-screen content was closed.
    std::function<void()> onAdFullScreenContentClosed;
    // The ad could not be shown.
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void show() = 0;
    // Frees the ad; it cannot be shown afterwards.
    virtual void destroy() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // Shows the video; `onReward` runs when the user earned the reward.
    virtual void show(std::function<void(const AdReward&)> onReward) = 0;
};

class Ads {
public:
    using ErrorCallback = std::function<void(std::optional<AdError>)>;

    virtual ~Ads() = default;

    // Asks for the user's consent information with the default request parameters.
    virtual void updateConsentInfo(ErrorCallback done) = 0;
    // Loads and shows the consent form when the consent state requires one; answers at once
    // (no error) when none is required.
    virtual void loadAndShowConsentFormIfRequired(ErrorCallback done) = 0;
    // Whether the consent given allows requesting ads.
    virtual bool canRequestAds() const = 0;
    // Starts the service; `done` gets the adapters' states, or no status.
    virtual void initialize(std::function<void(std::optional<AdsInitializationStatus>)> done) = 0;
    virtual void loadInterstitial(const std::string& adUnitId,
                                  std::function<void(AdLoad<InterstitialAd>)> done) = 0;
    virtual void loadRewarded(const std::string& adUnitId,
                              std::function<void(AdLoad<RewardedAd>)> done) = 0;
};

}  // namespace sdk
