/*
 * Runs the shop's rewarded-video widgets: a label that changes to a loading spinner, a button that
 * offers a video or counts down to the next one, and the popups that offer a video and announce
 * its reward. The button works by polling: once a second it recomputes its whole look from the
 * profile and the configuration, so nothing has to notify it of a change. The popups set their
 * fixed texts in awake, and Init then adds what the opener passed as parameters. The registration
 * at the end makes these widgets and the rest of the shop's content known by name.
 */
#include "shop/video_widgets.h"

#include <chrono>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/localization_context.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "shop/promo_popups.h"
#include "shop/season_pass.h"
#include "shop/season_rewards.h"
#include "shop/shop_screen.h"

namespace shop {

namespace U = core::QX::Utils;

namespace {

// Accepts a text on the object or below it, so a path may name a button or a group that contains
// the label.
engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->getInChildren<engine::Text>() : nullptr;
}

void setTextAt(engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Text* t = textAt(root, path)) t->setText(text);
}

// Gives 0 when the configuration is not there or lacks the key. For the reward video's waiting
// time, 0 means that there is no wait.
int globalsInt(const char* key) {
    core::Config* config = core::Config::Instance();
    return config != nullptr ? config->getGlobalsInt(key, 0) : 0;
}

// The configured minutes without ads after a watched video, put in for "{0}" of the key's text.
std::string withAdsOffMinutes(std::string_view key) {
    return U::FormatUpperWithNumber(key, globalsInt("minutesToDisableAds"));
}

// Localization finds the button by its full path from the scene's root, so the path below root is
// joined to root's own.
void localizeButton(engine::Node& root, std::string_view path, std::string_view key) {
    if (auto* loc = core::Localization::Instance())
        loc->localizeButton(U::fullPathToObject(&root) + "/" + std::string(path), key, true);
}

// The ribbon title: the key's text with a space between every two characters.
void setRibbonTitle(engine::Node& root, std::string_view key) {
    setTextAt(root, "Ribbon/Text", U::ThinOut(core::Loc::str(key, true), " "));
}

}  // namespace

// --- WatchVideoForBrScript

void WatchVideoForBrScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<WatchVideoForBrScript>();
}

// Starts in the state without loading. The endless turn is created once here and paused, and
// ShowLoading then merely resumes or pauses it.
void WatchVideoForBrScript::awake() {
    _watchVideoText = node().find("Text");
    _loadingText = node().find("Loading Text");
    _loadingIndicator = node().find("Loading Indicator");
    if (engine::Node* indicator = _loadingIndicator.get()) {
        // The turn is set by speed and not by duration, and the linear ease keeps it even, so the
        // loops join without a visible jerk.
        _spin = engine::Tweens::of(*indicator)
                    .rotate(*indicator, 360, kSpinSpeed)
                    .speedBased()
                    .ease(engine::Ease::Linear)
                    .loops(-1);
        _spin.pause();
    }
    U::setActive(_loadingText.get(), false);
    U::setActive(_loadingIndicator.get(), false);
}

// The label and the loading parts are shown in turn, never together. The spinner is paused while
// hidden, so it does no work then and resumes from the angle where it stopped.
void WatchVideoForBrScript::ShowLoading(bool show) {
    _loading = show;
    U::setActive(_watchVideoText.get(), !show);
    U::setActive(_loadingText.get(), show);
    U::setActive(_loadingIndicator.get(), show);
    if (show)
        _spin.play();
    else
        _spin.pause();
}

// --- WatchVideoButton

void WatchVideoButton::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<WatchVideoButton>();
}

void WatchVideoButton::awake() {
    _title = textAt(node(), "Text");
    _timer = textAt(node(), "Timer");
    if (engine::Node* icon = node().find("Icon")) _icon = icon->get<engine::Image>();
    _button = node().get<engine::Button>();
}

// Limits the refresh to one a second, which is enough for a countdown in whole seconds.
void WatchVideoButton::update(float) {
    core::DateTime now = U::LocalNow();
    if (now < _lastUpdate + std::chrono::seconds(1)) return;  // from the smallest date: at once
    UpdateUI();
    _lastUpdate = now;
}

// First restores the look of an available video, then changes it if the player has to wait. The
// early returns rely on this: without the reset, a finished countdown would leave the button grey
// and disabled.
void WatchVideoButton::UpdateUI() {
    bool phone = core::localization_context::isPhone();
    engine::Color color = phone ? core::rgba(30, 210, 255, 255) : core::rgba(255, 255, 255, 255);
    engine::Text* title = _title.get();
    if (title != nullptr) title->node().rect().setY(0);
    if (engine::Text* timer = _timer.get()) U::setActive(&timer->node(), false);
    if (title != nullptr) title->setColor(color);
    if (engine::Image* icon = _icon.get()) icon->setColor(color);
    if (engine::Button* button = _button.get()) button->setInteractable(true);

    core::Profile* profile = core::Profile::Instance();
    // A player who sees ads is offered time without them and has no waiting time here. The
    // countdown below concerns those already free of ads, who watch for a reward.
    if (profile == nullptr || !profile->freeFromAds()) {
        if (title != nullptr) title->setText(withAdsOffMinutes("watch_video_for_ads"));
        return;
    }

    // Without a time of the last video (or with one that is no server time) the next one is
    // available now.
    core::TimeSpan left{0};
    // The rest is the last video's time plus the configured minutes, less the present: a video at
    // 12:00 with 30 minutes to wait leaves 20 minutes at 12:10. A negative rest means the wait is
    // over.
    if (auto it = profile->options.find("lastVideoForReward"); it != profile->options.end()) {
        // The text is tested before it is converted, so a damaged entry costs a warning and leaves
        // the rest at zero instead of locking the button.
        if (U::TryParseServerDate(it->second)) {
            core::DateTime last = U::ParseDateWithDelta(it->second);
            left = last + std::chrono::minutes(globalsInt("minutesForRewardVideo")) - U::LocalNow();
        } else {
            engine::logWarning("WatchVideoButton, lastVideoForReward is no server time: {}",
                               it->second);
        }
    }
    if (left <= core::TimeSpan::zero()) {
        if (title != nullptr) title->setText(core::Loc::str("watch_video_for_reward", true));
        return;
    }

    engine::Color grey = core::rgba(197, 197, 197, 255);
    if (title != nullptr) {
        title->setColor(grey);
        // The title moves up to make room for the timer under it; the reset at the top of the
        // method brings it back to 0.
        title->node().rect().setY(phone ? 20 : 8);
        title->setText(core::Loc::str("watch_video_will_be_available", true));
    }
    if (engine::Image* icon = _icon.get()) icon->setColor(grey);
    if (engine::Button* button = _button.get()) button->setInteractable(false);
    if (engine::Text* timer = _timer.get()) {
        U::setActive(&timer->node(), true);
        // Whole seconds, rounded up: the count reads 0 only when the video is available.
        auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
        // A rest of 89.2 seconds is rounded up to 90 and put in as 1 and 30. The pattern of the
        // text decides how the two numbers are joined.
        timer->setText(
            U::FormatPattern(core::Loc::str("time_ms", false),
                             {std::to_string(seconds / 60 % 60), std::to_string(seconds % 60)}));
    }
}

// --- VideoOfferPopupScript

void VideoOfferPopupScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<VideoOfferPopupScript>();
}

void VideoOfferPopupScript::awake() {
    engine::Node& root = node();
    setRibbonTitle(root, "video_offer_title");
    setTextAt(root, "Message", withAdsOffMinutes("video_offer_message"));
    localizeButton(root, "Yes Button", "video_offer_yes_button");
    localizeButton(root, "Close Button", "video_offer_no_button");
}

// A missing "YesClick" leaves OnYes unset, and the yes button then does nothing.
void VideoOfferPopupScript::Init(ui::PopupParams& parameters) {
    if (auto yes = ui::param<OnButtonClick>(parameters, "YesClick")) OnYes = *yes;
}

void VideoOfferPopupScript::OnYesClick() {
    // Without a callback the popup stays open, so the player can still leave by the close button.
    if (!OnYes) return;
    OnButtonClick yes = OnYes;  // closing may end this popup before the callback runs
    // The popup closes before the callback runs, so whatever the callback opens does not meet this
    // popup still on the screen.
    OnClose();
    yes();
}

// --- VideoRewardPopupScript

void VideoRewardPopupScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<VideoRewardPopupScript>();
}

void VideoRewardPopupScript::awake() {
    engine::Node& root = node();
    setRibbonTitle(root, "video_reward_title");
    if (auto* loc = core::Localization::Instance())
        loc->localizeText(U::fullPathToObject(&root) + "/Message", "video_reward_message", true);
    // A text without a number, which stays if Init gets no amount. Init has to run after awake, or
    // this line would overwrite the reward.
    setTextAt(root, "Reward/Text", core::Loc::str("shop_bonus_rolls", true));
    localizeButton(root, "Close Button", "button_great");
}

// Replaces the general reward text with the amount, such as "+5" and the unit in the form for 5.
// If no such form is found, the plain text of the same key is used.
void VideoRewardPopupScript::Init(ui::PopupParams& parameters) {
    auto rolls = ui::param<int>(parameters, "bonusRolls");
    if (!rolls) return;
    std::string unit = core::Loc::strWithCase("shop_bonus_rolls", *rolls, true)
                           .value_or(core::Loc::str("shop_bonus_rolls", true));
    setTextAt(node(), "Reward/Text", "+" + std::to_string(*rolls) + " " + unit);
}

// The names given here are the ones by which content refers to the components and handlers, so a
// renamed class must keep its string or the content must change with it.
void registerShopContent(engine::ContentRegistry& registry) {
    registry.component("WatchVideoForBrScript", WatchVideoForBrScript::fromContent);
    registry.component("WatchVideoButton", WatchVideoButton::fromContent);
    registry.component("VideoOfferPopupScript", VideoOfferPopupScript::fromContent);
    registry.component("VideoRewardPopupScript", VideoRewardPopupScript::fromContent);
    // The button knows nothing of its popup: the handler looks for it among the button's parents
    // and does nothing if there is none.
    registry.handler("VideoOfferPopup.Yes", [](engine::Node& source, const std::string&) {
        if (auto* popup = source.getInParents<VideoOfferPopupScript>()) popup->OnYesClick();
    });
    // The other parts of the shop register through the same call, so a caller needs this one entry
    // for them and the video widgets.
    registerSeasonPassContent(registry);
    ShopScript::registerContent(registry);
    registerSeasonRewardsContent(registry);
    registerPromoContent(registry);
}

}  // namespace shop
