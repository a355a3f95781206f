#pragma once
// What the generic popups' templates may name: their behaviours (InfoPopupScript, ConfirmPopup,
// WaitingPopupScript, LoadingIndicator, UpdateAlertScript, NetworkAlertScript,
// FacebookAlertScript, RateAlertScript) and the handlers their buttons are wired to:
// "ConfirmPopup.No", "ConfirmPopup.Yes", "WaitingPopup.Cancel", "UpdateAlert.Update",
// "NetworkAlert.Retry", "FacebookAlert.No", "FacebookAlert.Yes", "RateAlert.No",
// "RateAlert.Yes", "RateAlert.Stop", the rate popup (RatePopupScript, "Rate.OnStarClick" on each
// star, "Rate.OnRateClick") and the small widgets. A handler acts on the nearest behaviour above
// the button.

namespace engine {
class ContentRegistry;
}

namespace ui {

void registerPopupContent(engine::ContentRegistry& registry);

}  // namespace ui
