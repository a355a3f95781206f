/*
 * Each click operation hands its own action to runAction and touches no member afterwards, so the
 * alert may already be gone when the call returns. The update alert also colours its own image on
 * awake.
 */
#include "ui/alert_popups.h"

#include "core/config.h"
#include "engine/image.h"
#include "engine/node.h"

namespace ui {

void UpdateAlertScript::UpdateClick() {
    runAction(OnUpdateClick);
}

void UpdateAlertScript::awake() {
    // Blue returns before the image is looked up and so keeps the template's colour.
    if (core::Config::ReskinVersion() == core::ReskinVersion::Blue) return;
    if (auto* image = node().get<engine::Image>())
        image->setColor(core::ConfigPalette::BkgColorGreen);
}

void NetworkAlertScript::RetryClick() {
    runAction(OnRetryClick);
}

void FacebookAlertScript::NoClick() {
    runAction(OnNoClick);
}
void FacebookAlertScript::YesClick() {
    runAction(OnYesClick);
}

void RateAlertScript::NoClick() {
    runAction(OnNoClick);
}
void RateAlertScript::YesClick() {
    runAction(OnYesClick);
}
void RateAlertScript::StopClick() {
    runAction(OnStopClick);
}

}  // namespace ui
