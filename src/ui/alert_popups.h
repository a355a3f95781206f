#pragma once
// The relays on the alerts of "Topmost Layer" and the dormant three-button rate alert. Their
// buttons are wired in the templates to the click operations; each runs its action when one is
// set and does nothing else (the popup manager sets actions that remove the alert). An action may
// destroy the alert.

#include <functional>

#include "engine/component.h"

namespace ui {

class UpdateAlertScript : public engine::Component {
public:
    using ButtonClick = std::function<void()>;
    ButtonClick OnUpdateClick;
    void UpdateClick();
    // Every edition but Blue takes the green background.
    void awake() override;
    const char* typeName() const override { return "UpdateAlertScript"; }
};

class NetworkAlertScript : public engine::Component {
public:
    using ButtonClick = std::function<void()>;
    ButtonClick OnRetryClick;
    void RetryClick();
    const char* typeName() const override { return "NetworkAlertScript"; }
};

class FacebookAlertScript : public engine::Component {
public:
    using ButtonClick = std::function<void()>;
    ButtonClick OnNoClick;
    ButtonClick OnYesClick;
    void NoClick();
    void YesClick();
    const char* typeName() const override { return "FacebookAlertScript"; }
};

// Nothing opens it; kept for its template.
class RateAlertScript : public engine::Component {
public:
    using ButtonClick = std::function<void()>;
    ButtonClick OnNoClick;
    ButtonClick OnYesClick;
    ButtonClick OnStopClick;
    void NoClick();
    void YesClick();
    void StopClick();
    const char* typeName() const override { return "RateAlertScript"; }
};

// Runs a copy of `action` when set, so that the action may destroy its holder.
inline void runAction(const std::function<void()>& action) {
    if (!action) return;
    std::function<void()> copy = action;
    copy();
}

}  // namespace ui
