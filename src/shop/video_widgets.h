#pragma once
// The small widgets around rewarded video ads.
//
// WatchVideoForBrScript: the match screen's "watch a video for a bonus roll" button. It switches
// between its label ("Text") and a loading label ("Loading Text") with a spinning "Loading
// Indicator" while the match screen waits for the video.
// WatchVideoButton: a status button for a video reward with a cooldown. For ad-free players it
// tells whether the next rewarded video is available or counts down to it; for the others it
// invites them to watch a video that switches ads off for some minutes. It refreshes once a
// second; what a tap does is bound in its scene.
// VideoOfferPopupScript: the popup that offers a video; "Yes Button" closes it and runs the
// "YesClick" parameter. VideoRewardPopupScript: the popup that announces a reward of "bonusRolls"
// bonus rolls; it closes through its "Close Button".
//
// Main thread only.

#include <functional>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/tween_handle.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class Button;
class ContentRegistry;
class Image;
class Node;
class Text;
}  // namespace engine

namespace shop {

class WatchVideoForBrScript : public engine::Component {
public:
    // Degrees a second of the indicator's spin.
    static constexpr float kSpinSpeed = 280;

    // true: the loading label and the spinning indicator in place of the label; false: the
    // label back and the spin paused where it stands.
    void ShowLoading(bool show);
    bool isLoading() const { return _loading; }

    // <WatchVideoForBrScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "WatchVideoForBrScript"; }

private:
    engine::Handle<engine::Node> _watchVideoText;
    engine::Handle<engine::Node> _loadingText;
    engine::Handle<engine::Node> _loadingIndicator;
    engine::Tween _spin;
    bool _loading = false;
};

class WatchVideoButton : public engine::Component {
public:
    // Redraws the button from the cooldown of the next rewarded video or the ads-off offer.
    void UpdateUI();

    // <WatchVideoButton/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "WatchVideoButton"; }

private:
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _timer;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Button> _button;
    core::DateTime _lastUpdate = core::DateTime::min();
};

class VideoOfferPopupScript : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    using OnButtonClick = std::function<void()>;

    OnButtonClick OnYes;

    void Init(ui::PopupParams& parameters) override;
    // Closes the popup and runs OnYes; without OnYes nothing happens.
    void OnYesClick();

    // <VideoOfferPopupScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "VideoOfferPopupScript"; }
};

class VideoRewardPopupScript : public engine::Component, public ui::IPopupInit {
public:
    void Init(ui::PopupParams& parameters) override;

    // <VideoRewardPopupScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "VideoRewardPopupScript"; }
};

// Registers the four widgets and the season pass pieces with the content loader.
void registerShopContent(engine::ContentRegistry& registry);

}  // namespace shop
