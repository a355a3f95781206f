#pragma once
// The settings popup: the sound switch, the language for the next start, the social network's
// sign-in and pages, the privacy policy, the profile code and the deletion of the profile. A
// hidden button opens the debug console on every third tap. The template wires the buttons to
// the handlers; it closes through its "Close Button" in the popup manager, or by raising OnClose
// (after the profile has been deleted).

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class Node;
class Text;
}  // namespace engine

namespace ui {

class SettingsPopupScript : public engine::Component, public IPopup, public IPopupInit {
public:
    // Space between the profile code's label and its value.
    static constexpr float kCodeGap = 10;

    // The template names the social network's objects in "facebookStuff", paths below the
    // popup's root separated by ";".
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void Init(PopupParams& parameters) override;
    void start() override;
    const char* typeName() const override { return "SettingsPopupScript"; }

    void onSoundOnOff();
    void OnLanguageButtonClick();
    void OnFBToggle();
    void onFbLogin();
    void onFbLogout();
    void onFbGameAppPage();
    void ShowPrivacyPolicy();
    void deleteUserProfile();
    void onDebugButton();
    void OnCloseButtonClick();

private:
    void updateButtons();
    void centreProfileCode();
    void onProfileDeleted(bool ok);

    std::vector<std::string> facebookStuff;
    engine::Handle<engine::Text> soundButtonText;
    engine::Handle<engine::Text> languageButtonText;
    engine::Handle<engine::Node> fbLoginButton;
    engine::Handle<engine::Node> fbLogoutButton;
    engine::Handle<engine::Text> profileCodeValue;
    std::string originalLanguageId;
    int _debugClickCount = 0;
    bool _busy = false;
};

}  // namespace ui
