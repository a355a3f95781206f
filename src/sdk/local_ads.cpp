/*
 * Plays the ads service locally, with outcomes chosen by a script that the caller can change:
 * consent, loading, showing, rewards and failures. The service, its ads and the card on the screen
 * share one state object, which the service owns and the others hold weakly. A load answers
 * through the engine's scheduler with an ad object; showing that ad passes a check, then puts up a
 * card whose per-frame update runs the countdown and whose close tells the listener. Answers are
 * put off through the scheduler instead of being given inside the call that asked, so callers meet
 * the same order of events as with a service that answers later.
 */
#include "sdk/local_ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/scheduler.h"
#include "engine/text.h"
#include "engine/world.h"

namespace sdk {

// What the service's ads share with it; the ads hold it weakly and go inert once it is gone. It
// owns the service's delayed answers.
struct LocalAds::State : engine::Object {
    engine::App* app = nullptr;
    Script script;
    // Doubles as the lock that allows one ad at a time. Nothing here resets it on close, so the
    // check relies on the handle going empty with its node.
    engine::Handle<engine::Node> card;
    // Unit ids in the order requested, including loads that fail or hang.
    std::vector<std::string> loads;
    bool initialized = false;

    // Runs `fn` after `seconds` of engine time, unless the service is gone by then.
    void later(float seconds, std::function<void()> fn) {
        app->scheduler().after(*this, seconds, std::move(fn));
    }
};

namespace {

using StateRef = std::weak_ptr<LocalAds::State>;

enum class CardKind { Interstitial, Rewarded };

constexpr engine::Vec2 kCardSize{620, 720};

// The placeholder card of one shown ad. It keeps the ad alive until it has told its close.
class LocalAdCard : public engine::Component {
public:
    std::shared_ptr<FullScreenAd> ad;
    std::function<void()> onReward;
    CardKind kind = CardKind::Interstitial;
    // Weak because the card sits in the world and can outlast the service; its countdown then
    // stops, but the Close button still works.
    StateRef state;

    void update(float dt) override {
        elapsed_ += dt;
        auto s = state.lock();
        if (!s) return;
        if (kind == CardKind::Rewarded && !earned_) {
            if (elapsed_ >= LocalAds::kRewardSeconds) {
                // Set whatever the script says about paying out, so the countdown branch ends here
                // and the reward is handled once. The script then decides: paid now, paid some
                // time after the close, or not at all.
                earned_ = true;
                setCountdown("Reward earned");
                if (!s->script.rewardAfterClose && !s->script.rewardNever) reward();
            } else {
                // Rounds up, so the label shows 3 with 2.3 seconds left and doesn't reach 0 while
                // the reward is still pending.
                int left = static_cast<int>(std::ceil(LocalAds::kRewardSeconds - elapsed_));
                setCountdown(fmt::format("Reward in {} s", left));
            }
        }
        // Comes after the reward step on purpose: if one long frame passes both times, the reward
        // is earned before the card closes. A closing time shorter than the countdown closes the
        // card with nothing earned.
        if (s->script.closeItselfAfter && elapsed_ >= *s->script.closeItselfAfter) close();
    }

    void close() {
        // The button and the timed close both lead here; the flag keeps the listener from being
        // told twice.
        if (closed_) return;
        closed_ = true;
        // Destroying the node may free this component and its reference to the ad, so the code
        // after it uses only this local copy.
        auto keep = ad;
        auto s = state.lock();
        // The late reward is queued on the service, not on the card, because the card is gone by
        // the time it is due. Closing before the countdown ends leaves earned_ false and drops the
        // reward.
        if (earned_ && s && s->script.rewardAfterClose && !s->script.rewardNever && onReward)
            s->later(*s->script.rewardAfterClose, onReward);
        node().destroy();
        if (keep && keep->onAdFullScreenContentClosed) keep->onAdFullScreenContentClosed();
    }

    const char* typeName() const override { return "LocalAdCard"; }

private:
    void reward() {
        if (onReward) onReward();
    }
    void setCountdown(const std::string& text) {
        // The path has to match the node names that openCard gives. If the label isn't found, the
        // text just stays as it was, with no error.
        if (auto* n = node().find(LocalAds::kCountdownPath))
            if (auto* t = n->get<engine::Text>()) t->setText(text);
    }

    float elapsed_ = 0;
    bool earned_ = false;
    bool closed_ = false;
};

// A child of `parent` spanning the anchors' box, with a text in it.
engine::Text* addText(engine::Node& parent, const char* name, engine::Vec2 anchorMin,
                      engine::Vec2 anchorMax, const std::string& text, float size, const char* font,
                      engine::Color color) {
    engine::Node* n = parent.addChild(name);
    n->rect().setAnchors(anchorMin, anchorMax);
    // A zero size delta makes the box exactly the area between the anchors, so it scales with the
    // parent.
    n->rect().setSizeDelta({0, 0});
    auto* t = n->add<engine::Text>();
    t->setText(text);
    t->setFont(font);
    t->setFontSize(size);
    t->setColor(color);
    t->setWrap(true);
    t->setOverflow(engine::Text::Overflow::Shrink);
    // Long text may shrink to half size, for example from 44 to 22.
    t->setMinFontSize(size / 2);
    t->setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    // Lets taps through to what lies beneath; otherwise the label on the Close button could take
    // the button's taps.
    t->setRaycastTarget(false);
    return t;
}

// Puts the card of a shown ad over everything: a dark veil that takes every tap, the card with
// its labels and the Close button.
void openCard(const std::shared_ptr<LocalAds::State>& state, CardKind kind,
              std::shared_ptr<FullScreenAd> ad, std::function<void()> onReward) {
    const engine::Color ink = engine::Color::fromInt(0x26233aff);
    auto root = std::make_unique<engine::Node>(LocalAds::kCardName);
    root->setPersistent(true);
    root->rect().stretch();
    root->add<engine::Image>()->setColor(engine::Color::fromInt(0x000000e0));

    // A card of one size, made smaller to fit a short or narrow screen.
    engine::Node* card = root->addChild("Card");
    engine::Vec2 canvas = state->app->world().canvasSize();
    // The card never grows beyond its own size and takes up at most 90% of either side. On a 1000
    // by 400 canvas the limits are 1.45 and 0.5, so the scale is 0.5 and the card measures 310 by
    // 360.
    float scale = std::min({1.0f, 0.9f * canvas.x / kCardSize.x, 0.9f * canvas.y / kCardSize.y});
    card->rect().setSizeDelta(kCardSize);
    card->rect().setScale({scale, scale});
    card->add<engine::Image>()->setColor(engine::Color::fromInt(0xf2f0e6ff));

    engine::Node* band = card->addChild("Label Band");
    band->rect().setAnchors({0, 0.82f}, {1, 1});
    band->rect().setSizeDelta({0, 0});
    band->add<engine::Image>()->setColor(engine::Color::fromInt(0xffc91eff));
    addText(*band, "Label", {0.05f, 0}, {0.95f, 1}, "TEST ADVERTISEMENT", 44, "bold", ink);

    bool rewarded = kind == CardKind::Rewarded;
    addText(*card, "Kind", {0.05f, 0.62f}, {0.95f, 0.78f},
            rewarded ? "Rewarded video" : "Interstitial", 40, "bold", ink);
    addText(*card, "Message", {0.08f, 0.40f}, {0.92f, 0.62f},
            "A stand-in for an advertisement. No real ad is shown.", 30, "regular", ink);
    if (rewarded)
        addText(*card, "Countdown", {0.05f, 0.26f}, {0.95f, 0.40f},
                fmt::format("Reward in {} s", static_cast<int>(LocalAds::kRewardSeconds)), 34,
                "medium", ink);

    engine::Node* close = card->addChild("Close Button");
    // Both anchors are the same point, so the button keeps a fixed size. It stands 6% up the card
    // and, with its pivot on the lower edge, covers about 43 to 133 of the 720 units, clear of the
    // countdown, which begins at 187.
    close->rect().setAnchors({0.5f, 0.06f}, {0.5f, 0.06f});
    close->rect().setPivot({0.5f, 0});
    close->rect().setSizeDelta({300, 90});
    close->add<engine::Image>()->setColor(ink);
    auto* button = close->add<engine::Button>();
    addText(*close, "Text", {0, 0}, {1, 1}, "Close", 36, "bold",
            engine::Color::fromInt(0xffffffff));

    auto* script = root->add<LocalAdCard>();
    // All fields are filled before the root joins the world, so the first update already finds
    // them set.
    script->ad = std::move(ad);
    script->onReward = std::move(onReward);
    script->kind = kind;
    script->state = state;
    engine::Handle<LocalAdCard> handle = script;
    button->onClick.add(*root, [handle] {
        if (LocalAdCard* c = handle.get()) c->close();
    });
    state->card = state->app->world().addRoot(std::move(root));
    state->app->world().markDirty();
}

// Whether an ad may be shown now; when not, reports the failure in the next frame.
bool checkShow(const std::shared_ptr<LocalAds::State>& s, const std::shared_ptr<FullScreenAd>& ad,
               bool usable) {
    // The order sets which error is reported: a used-up ad gives code 1 even while another ad is
    // on the screen.
    std::optional<AdError> error;
    if (!usable)
        error = AdError{1, "The ad was shown already or destroyed."};
    else if (s->card)
        error = AdError{2, "Another ad is on the screen."};
    else if (s->script.showFails)
        error = AdError{3, "The ad failed to show."};
    if (!error) return true;
    // Held weakly, so a failed ad that its owner drops before the next frame reports nothing. The
    // listener is looked up when the report runs, not when show was called.
    std::weak_ptr<FullScreenAd> weak = ad;
    s->later(0, [weak, e = *error] {
        if (auto a = weak.lock(); a && a->onAdFullScreenContentFailed)
            a->onAdFullScreenContentFailed(e);
    });
    return false;
}

// Must be owned by a shared_ptr, as loadInterstitial makes it, because show calls
// shared_from_this.
class LocalInterstitialAd final : public InterstitialAd,
                                  public std::enable_shared_from_this<LocalInterstitialAd> {
public:
    LocalInterstitialAd(StateRef state, std::string unit)
        : state_(std::move(state)), unit_(std::move(unit)) {}

    // Tells only about this ad and the service's life. A show can still fail when another card is
    // up or the script asks for failure.
    bool canShowAd() const override { return !shown_ && !destroyed_ && !state_.expired(); }
    std::string responseInfo() const override {
        return fmt::format("local stand-in, unit {}", unit_);
    }
    void show() override {
        auto s = state_.lock();
        if (!s) return;
        bool usable = canShowAd();
        if (!checkShow(s, shared_from_this(), usable)) return;
        // Marked only after the check has passed, so an ad refused because of another card can be
        // shown later.
        shown_ = true;
        openCard(s, CardKind::Interstitial, shared_from_this(), {});
    }
    // Only bars later shows; a card already on the screen stays until it is closed.
    void destroy() override { destroyed_ = true; }

private:
    StateRef state_;
    std::string unit_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class LocalRewardedAd final : public RewardedAd,
                              public std::enable_shared_from_this<LocalRewardedAd> {
public:
    LocalRewardedAd(StateRef state, std::string unit)
        : state_(std::move(state)), unit_(std::move(unit)) {}

    bool canShowAd() const override { return !shown_ && !state_.expired(); }
    std::string responseInfo() const override {
        return fmt::format("local stand-in, unit {}", unit_);
    }
    void show(std::function<void(const AdReward&)> onReward) override {
        auto s = state_.lock();
        if (!s) return;
        bool usable = canShowAd();
        if (!checkShow(s, shared_from_this(), usable)) return;
        shown_ = true;
        // Binds the fixed reward, so the card can pay out through a plain callback without knowing
        // about reward types. An empty callback from the caller is accepted.
        auto reward = [onReward = std::move(onReward)] {
            if (onReward) onReward(AdReward{"reward", 1});
        };
        openCard(s, CardKind::Rewarded, shared_from_this(), reward);
    }

private:
    StateRef state_;
    std::string unit_;
    bool shown_ = false;
};

}  // namespace

LocalAds::LocalAds(engine::App& app) : state_(std::make_shared<State>()) {
    // The application is kept as a plain pointer and must outlive the service.
    state_->app = &app;
}

// Releases the service's hold on the state. Ads that callers still keep then report that they
// can't be shown, and their show returns without telling any listener.
LocalAds::~LocalAds() = default;

LocalAds::Script& LocalAds::script() {
    return state_->script;
}
engine::Node* LocalAds::card() const {
    return state_->card.get();
}
const std::vector<std::string>& LocalAds::loads() const {
    return state_->loads;
}
bool LocalAds::initialized() const {
    return state_->initialized;
}

void LocalAds::updateConsentInfo(ErrorCallback done) {
    // The error is copied at the time of the call, so changing the script afterwards doesn't alter
    // this answer. Loads differ: they read their failure flag when the answer runs.
    state_->later(0, [done = std::move(done), error = state_->script.consentError] {
        if (done) done(error);
    });
}

void LocalAds::loadAndShowConsentFormIfRequired(ErrorCallback done) {
    state_->later(0, [done = std::move(done), error = state_->script.formError] {
        if (done) done(error);
    });
}

bool LocalAds::canRequestAds() const {
    return state_->script.canRequestAds;
}

void LocalAds::initialize(std::function<void(std::optional<AdsInitializationStatus>)> done) {
    // True as soon as the start is requested, before the callback has run.
    state_->initialized = true;
    engine::logInfo("Ads: the local stand-in started");
    state_->later(0, [done = std::move(done)] {
        if (done) done(AdsInitializationStatus{{{"LocalAds", "Ready"}}});
    });
}

void LocalAds::loadInterstitial(const std::string& adUnitId,
                                std::function<void(AdLoad<InterstitialAd>)> done) {
    state_->loads.push_back(adUnitId);
    // The request is already recorded, but done is never called, which lets a caller's handling of
    // a missing answer be tried.
    if (state_->script.interstitialLoadHangs) return;
    // The queued answer holds the state weakly; a strong reference would keep the state alive
    // after the service is destroyed.
    StateRef weak = state_;
    state_->later(0, [weak, adUnitId, done = std::move(done)] {
        auto s = weak.lock();
        if (!s || !done) return;
        if (s->script.interstitialLoadFails)
            done({nullptr, AdError{3, "No fill."}});
        else
            done({std::make_shared<LocalInterstitialAd>(weak, adUnitId), std::nullopt});
    });
}

void LocalAds::loadRewarded(const std::string& adUnitId,
                            std::function<void(AdLoad<RewardedAd>)> done) {
    // Works like the interstitial load, but has no hanging case: a non-empty callback gets an ad
    // or an error as long as the service lives.
    state_->loads.push_back(adUnitId);
    StateRef weak = state_;
    state_->later(0, [weak, adUnitId, done = std::move(done)] {
        auto s = weak.lock();
        if (!s || !done) return;
        if (s->script.rewardedLoadFails)
            done({nullptr, AdError{3, "No fill."}});
        else
            done({std::make_shared<LocalRewardedAd>(weak, adUnitId), std::nullopt});
    });
}

}  // namespace sdk
