/*
 * Connects the names used in popup templates to C++ code. Component tags become behaviours added
 * to the node being built, and handler names become calls on a behaviour found above the clicked
 * node. The handlers hold no popup pointer: the target is looked up at each click, so one
 * registration serves every instance of a popup.
 */
#include "ui/popup_content.h"

#include <string>

#include "engine/content.h"
#include "engine/node.h"
#include "ui/alert_popups.h"
#include "ui/confirm_popup.h"
#include "ui/info_popup.h"
#include "ui/loading_indicator.h"
#include "ui/profile_screen.h"
#include "ui/rate_popup.h"
#include "ui/settings_popup.h"
#include "ui/small_widgets.h"
#include "ui/waiting_popup.h"

namespace ui {

namespace {

template <class T>
void plain(engine::ContentRegistry& registry, const char* tag) {
    // The attributes are ignored and T is made without arguments, so this fits only behaviours
    // that can be default-constructed and read nothing from their tag.
    registry.component(tag, [](engine::Node& node, engine::Attributes&) { node.add<T>(); });
}

// A handler that runs `op` on the nearest T above the button.
template <class T>
void relay(engine::ContentRegistry& registry, const char* name, void (T::*op)()) {
    // T is deduced from the method pointer, and op is captured by value because the handler
    // outlives this call. Only methods without parameters that return void fit. A method inherited
    // from a base class would make T that base, and the search would then look for the base.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        // A button with no such behaviour above it does nothing when clicked.
        if (T* target = source.getInParents<T>()) (target->*op)();
    });
}

}  // namespace

void registerPopupContent(engine::ContentRegistry& registry) {
    plain<InfoPopupScript>(registry, "InfoPopupScript");
    plain<ConfirmPopup>(registry, "ConfirmPopup");
    plain<WaitingPopupScript>(registry, "WaitingPopupScript");
    // This behaviour needs the gradient from its tag's child element, so it brings its own factory
    // in place of plain.
    registry.component("LoadingIndicator", LoadingIndicator::fromContent);
    plain<UpdateAlertScript>(registry, "UpdateAlertScript");
    plain<NetworkAlertScript>(registry, "NetworkAlertScript");
    plain<FacebookAlertScript>(registry, "FacebookAlertScript");
    plain<RateAlertScript>(registry, "RateAlertScript");
    registry.component("SettingsPopupScript", SettingsPopupScript::fromContent);
    plain<ProfileScreen>(registry, "ProfileScreen");
    plain<RatePopupScript>(registry, "RatePopupScript");
    registerSmallWidgets(registry);

    // The names are matched as text with those in the templates, so renaming one here means
    // renaming it there too; the compiler checks only the method.
    relay(registry, "ConfirmPopup.No", &ConfirmPopup::OnNoClick);
    relay(registry, "ConfirmPopup.Yes", &ConfirmPopup::OnYesClick);
    relay(registry, "WaitingPopup.Cancel", &WaitingPopupScript::OnCancelClick);
    relay(registry, "UpdateAlert.Update", &UpdateAlertScript::UpdateClick);
    relay(registry, "NetworkAlert.Retry", &NetworkAlertScript::RetryClick);
    relay(registry, "FacebookAlert.No", &FacebookAlertScript::NoClick);
    relay(registry, "FacebookAlert.Yes", &FacebookAlertScript::YesClick);
    relay(registry, "RateAlert.No", &RateAlertScript::NoClick);
    relay(registry, "RateAlert.Yes", &RateAlertScript::YesClick);
    relay(registry, "RateAlert.Stop", &RateAlertScript::StopClick);
    relay(registry, "Rate.OnRateClick", &RatePopupScript::OnRateClick);
    // This handler is written out because OnStarClick needs the clicked star itself, which relay
    // does not pass on.
    registry.handler("Rate.OnStarClick", [](engine::Node& star, const std::string&) {
        if (auto* popup = star.getInParents<RatePopupScript>()) popup->OnStarClick(star);
    });
    relay(registry, "Settings.onSoundOnOff", &SettingsPopupScript::onSoundOnOff);
    relay(registry, "Settings.OnLanguageButtonClick", &SettingsPopupScript::OnLanguageButtonClick);
    relay(registry, "Settings.OnFBToggle", &SettingsPopupScript::OnFBToggle);
    relay(registry, "Settings.onFbLogin", &SettingsPopupScript::onFbLogin);
    relay(registry, "Settings.onFbLogout", &SettingsPopupScript::onFbLogout);
    relay(registry, "Settings.onFbGameAppPage", &SettingsPopupScript::onFbGameAppPage);
    relay(registry, "Settings.ShowPrivacyPolicy", &SettingsPopupScript::ShowPrivacyPolicy);
    relay(registry, "Settings.deleteUserProfile", &SettingsPopupScript::deleteUserProfile);
    relay(registry, "Settings.onDebugButton", &SettingsPopupScript::onDebugButton);
    relay(registry, "Settings.OnCloseButtonClick", &SettingsPopupScript::OnCloseButtonClick);
    relay(registry, "ProfileScreen.OnShopClick", &ProfileScreen::OnShopClick);
}

}  // namespace ui
