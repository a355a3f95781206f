/*
 * Fills the settings popup from the current profile, sign-in, sound and language state, and
 * carries out its buttons. start finds the objects by path, writes the fixed captions and calls
 * updateButtons; the sound, language and sign-in handlers call that again after a change, so the
 * display is recomputed from shared state instead of being patched. Sign-in and deletion finish in
 * callbacks that hold a Handle to the popup and leave it alone once it is gone. A new language is
 * only saved here, and closing tells the player about it.
 */
#include "ui/settings_popup.h"

#include <memory>

#include "core/config.h"
#include "core/localization.h"
#include "core/persistent_game_data.h"
#include "core/platform.h"
#include "core/platform_social.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/server_request.h"
#include "core/server_response.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace ui {

namespace U = core::QX::Utils;

namespace {

// The game's pages on the social network, one for each edition, and its privacy policy.
constexpr const char* kBlueAppPage = "https://www.facebook.com/vantor.blue";
constexpr const char* kGreenAppPage = "https://www.facebook.com/vantor.green";
constexpr const char* kQuillmoorAppPage = "https://www.facebook.com/vantor.quillmoor";
constexpr const char* kPrivacyPolicyPage = "https://vantor.games/privacy";

// The Quillmoor edition shows sound and sign-in as toggles with captions of their own, so start
// and updateButtons branch on this.
bool isQuillmoor() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

// Null both when the path leads nowhere and when the object there has no Text, so callers need
// only one check.
engine::Text* textAt(engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->get<engine::Text>() : nullptr;
}

void setTextAt(engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Text* t = textAt(root, path)) t->setText(text);
}

// Having no social platform at all counts as signed out.
bool signedIn() {
    core::SocialPlatform* social = core::Platform::Social();
    return social && social->IsLoggedIn();
}

void openInBrowser(const std::string& url) {
    if (engine::App* app = engine::App::current()) app->backend().openUrl(url);
}

}  // namespace

void SettingsPopupScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    SettingsPopupScript* popup = node.add<SettingsPopupScript>();
    std::string list = attributes.text("facebookStuff");
    // Splits at ";" and drops empty pieces: "a;;b" gives "a" and "b". At the end of the list to
    // becomes list.size(), so from ends one past it and the loop stops; an empty list makes one
    // pass and adds nothing.
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = list.find(';', from);
        if (to == std::string::npos) to = list.size();
        if (to > from) popup->facebookStuff.push_back(list.substr(from, to - from));
        from = to + 1;
    }
}

void SettingsPopupScript::Init(PopupParams& /*parameters*/) {}

void SettingsPopupScript::start() {
    engine::Node& root = node();
    const core::Config* config = core::Config::Instance();
    // Without a Config the objects keep the state the template gave them.
    if (config && config->DisableFacebook())
        for (const std::string& path : facebookStuff) U::setActive(root.find(path), false);

    // These are kept for updateButtons, which runs many times after this; it skips a text that was
    // not found.
    soundButtonText = textAt(root, "Settings Panel/Sounds/Button/Text");
    languageButtonText = textAt(root, "Settings Panel/Language/Button/Text");
    fbLoginButton = root.find("Settings Panel/Facebook/FB Login Button");
    fbLogoutButton = root.find("Settings Panel/Facebook/FB Logout Button");
    profileCodeValue = textAt(root, "Settings Panel/User Code/Value");

    using core::Loc;
    setTextAt(root, "Ribbon/Text", Loc::str("settings_header_text", true));
    struct Label {
        const char* path;
        const char* key;
    };
    // Paths are relative to "Settings Panel". setTextAt skips those that are not there, so the
    // table may name sections a template lacks.
    static constexpr Label kLabels[] = {
        {"Sounds/Text", "settings_sounds_text"},
        {"Language/Text", "lang_change_caption"},
        {"Facebook/Text", "settings_facebook_text"},
        {"Vkontakte/Text", "settings_vkontakte_text"},
        {"Vkontakte App Page/Text", "settings_vk_app_page"},
        {"Vkontakte Platform Group/Text", "settings_vk_platform_group"},
        {"User Code/Text", "settings_profile_code"},
        {"Facebook/FB Login Button/Text", "settings_login_button"},
        {"Vkontakte/VK Login Button/Text", "settings_login_button"},
        {"Facebook/FB Logout Button/Text", "settings_logout_button"},
        {"Vkontakte/VK Logout Button/Text", "settings_logout_button"},
        {"Delete User Profile/Text", "settings_delete_user_profile"},
        {"Privacy Policy/Text", "settings_privacy_policy"},
    };
    engine::Node* panel = root.find("Settings Panel");
    if (panel)
        for (const Label& label : kLabels) setTextAt(*panel, label.path, Loc::str(label.key, true));
    setTextAt(root, "Close Button/Text", Loc::str("button_close", true));

    // Outside Quillmoor the caption has to fit on one line, so each line break in the translation
    // becomes a space.
    std::string appPage = Loc::str("settings_fb_app_page", true);
    if (!isQuillmoor())
        for (char& c : appPage)
            if (c == '\n') c = ' ';
    if (panel) setTextAt(*panel, "Facebook App Page/Text", appPage);

    updateButtons();
    // Must come after updateButtons, which writes the profile code: the width measured here is
    // that of the written text.
    centreProfileCode();

    if (isQuillmoor() && panel) {
        if (engine::Node* sound = panel->find("Sounds/Button"))
            if (auto* toggle = sound->get<engine::Toggle>())
                toggle->setIsOnWithoutNotify(SoundManager::inst().soundIsOn);
        U::setActive(panel->find("Facebook App Page/Text/Underline"), false);
    }

    // Kept so that OnCloseButtonClick can tell a language chosen in this popup from one already
    // saved before it opened.
    originalLanguageId = core::PersistentGameData::inst().language;
}

// Centres label, gap and value as one group. In a row 400 wide, with a label of 150 and a value of
// 90, the group takes 250: the label goes to x = 75 and the value to 75 + 10 + 150 = 235. A group
// wider than the row gets a negative x and overhangs. Without both texts nothing moves.
void SettingsPopupScript::centreProfileCode() {
    engine::Node* code = node().find("Settings Panel/User Code");
    engine::Node* label = code ? code->find("Text") : nullptr;
    engine::Node* value = code ? code->find("Value") : nullptr;
    engine::Text* labelText = label ? label->get<engine::Text>() : nullptr;
    engine::Text* valueText = value ? value->get<engine::Text>() : nullptr;
    if (!labelText || !valueText) return;
    float width = code->rect().size().x;
    float l = labelText->preferredWidth();
    float v = valueText->preferredWidth();
    float x = (width - (l + kCodeGap + v)) / 2;
    label->rect().setX(x);
    value->rect().setX(x + kCodeGap + l);
}

// Recomputes everything that can change while the popup is open: profile code, sign-in buttons,
// sound and language captions. It reads the state anew and keeps nothing between calls, so a
// handler changes the state first and then calls this.
void SettingsPopupScript::updateButtons() {
    using core::Loc;
    core::Profile* profile = core::Profile::Instance();
    if (engine::Text* code = profileCodeValue.get())
        code->setText(profile ? profile->deviceCode : std::string());

    const bool quillmoor = isQuillmoor();
    // The other editions show one of two buttons, so both are hidden first and a branch below
    // turns one on; without this a button from the previous state would stay visible. Quillmoor
    // uses its login button for both states.
    if (!quillmoor) {
        U::setActive(fbLoginButton.get(), false);
        U::setActive(fbLogoutButton.get(), false);
    }
    core::SocialPlatform* social = core::Platform::Social();
    core::SocialPlatformType type = social ? social->Type() : core::SocialPlatformType::NONE;
    engine::logInfo("Settings updateButtons curSocPlatform = {}", core::toString(type));

    const bool in = signedIn();
    engine::Node& root = node();
    // A platform other than FB is handled like being signed out: the login button is offered.
    if (type != core::SocialPlatformType::FB || !in) {
        U::setActive(fbLoginButton.get(), true);
        setTextAt(root, "Settings Panel/Facebook/Text", Loc::str("settings_facebook_text", true));
    } else if (quillmoor) {
        setTextAt(root, "Settings Panel/Facebook/Text", Loc::str("settings_logout_text", true));
    } else {
        U::setActive(fbLogoutButton.get(), true);
    }

    const bool soundOn = SoundManager::inst().soundIsOn;
    std::string onOff = Loc::str(soundOn ? "settings_sounds_on" : "settings_sounds_off", true);
    if (quillmoor) {
        // Quillmoor shows the caption and the state in one text, parted by a space.
        onOff = Loc::str("settings_sounds_text", true) + " " + onOff;
        if (engine::Node* login = fbLoginButton.get()) {
            // Set without notifying: a notification could reach OnFBToggle and start a login or
            // logout just because the popup was refreshed.
            if (auto* toggle = login->get<engine::Toggle>()) toggle->setIsOnWithoutNotify(in);
            setTextAt(*login, "Text",
                      Loc::str(in ? "settings_logout_button" : "settings_login_button", true));
        }
    }
    if (engine::Text* sound = soundButtonText.get()) sound->setText(onOff);

    if (engine::Text* language = languageButtonText.get()) {
        const core::Localization* loc = core::Localization::Instance();
        const core::LanguageInfo* info =
            loc ? loc->GetLangNameById(core::PersistentGameData::inst().language) : nullptr;
        // A question mark shows when there is no localization or it does not know the saved
        // language id.
        language->setText(info ? info->Name() : "?");
    }
}

// SoundManager holds the state in effect and the game data a saved copy; both are set here so that
// they agree.
void SettingsPopupScript::onSoundOnOff() {
    engine::logInfo("onSoundOnOff");
    SoundManager& sound = SoundManager::inst();
    sound.soundIsOn = !sound.soundIsOn;
    core::PersistentGameData& data = core::PersistentGameData::inst();
    data.soundIsOn = sound.soundIsOn;
    data.save();
    updateButtons();
}

// Steps the saved language to the next id. The localization's currentLang is left as it is, and
// the comparison in OnCloseButtonClick relies on that.
void SettingsPopupScript::OnLanguageButtonClick() {
    engine::logInfo("onLanguageClick");
    core::PersistentGameData& data = core::PersistentGameData::inst();
    if (const core::Localization* loc = core::Localization::Instance())
        data.language = loc->GetNextLanguageId(data.language);
    data.save();
    updateButtons();
}

// The notice appears only if the saved language differs both from the running one and from the one
// saved when the popup opened. Running "en" and opened with "en", a switch to "fr" shows it;
// cycling back to "en" does not. Opened with "fr" already saved from an earlier visit and left so,
// it stays quiet too.
void SettingsPopupScript::OnCloseButtonClick() {
    const core::Localization* loc = core::Localization::Instance();
    const std::string& saved = core::PersistentGameData::inst().language;
    if (!loc || saved == loc->currentLang || saved == originalLanguageId) return;
    Popups::showInfoPopup(core::Loc::str("lang_change_caption", true),
                          core::Loc::str("lang_change_message", true), std::nullopt, std::nullopt);
}

// Taps are dropped while a login or logout waits for its answer. The check is made only here;
// onFbLogin and onFbLogout set _busy without testing it.
void SettingsPopupScript::OnFBToggle() {
    if (_busy) return;
    if (signedIn())
        onFbLogout();
    else
        onFbLogin();
}

void SettingsPopupScript::onFbLogin() {
    core::SocialPlatform* social = core::Platform::Social();
    if (!social) return;
    // Set only once the platform is known to exist: set before the return above, it would never be
    // cleared and OnFBToggle would stay dead.
    _busy = true;
    // The answer may come after the popup is gone.
    engine::Handle<SettingsPopupScript> self(this);
    // The result is not needed: updateButtons asks the platform itself, so after a failed login
    // the login button is simply shown again.
    social->Login([self](bool) {
        if (SettingsPopupScript* popup = self.get()) {
            popup->_busy = false;
            popup->updateButtons();
        }
    });
}

void SettingsPopupScript::onFbLogout() {
    core::SocialPlatform* social = core::Platform::Social();
    if (!social) return;
    _busy = true;
    engine::Handle<SettingsPopupScript> self(this);
    // Like the login's answer, this one may find the popup closed, hence the Handle.
    social->Logout([self] {
        if (SettingsPopupScript* popup = self.get()) {
            popup->_busy = false;
            popup->updateButtons();
        }
    });
}

void SettingsPopupScript::onFbGameAppPage() {
    engine::logInfo("onFbGameAppPage");
    // There is no default case: an edition added later opens no page until it gets a case here.
    switch (core::Config::ReskinVersion()) {
        case core::ReskinVersion::Blue: openInBrowser(kBlueAppPage); break;
        case core::ReskinVersion::Green: openInBrowser(kGreenAppPage); break;
        case core::ReskinVersion::Quillmoor: openInBrowser(kQuillmoorAppPage); break;
    }
}

void SettingsPopupScript::ShowPrivacyPolicy() {
    openInBrowser(kPrivacyPolicyPage);
}

// Runs in two waits, first for the player's answer and then for the server's. The popup may go
// away during either, so each callback asks the Handle again. Nothing is sent on a "no" or without
// a messenger.
void SettingsPopupScript::deleteUserProfile() {
    engine::Handle<SettingsPopupScript> self(this);
    Popups::ShowConfirmPopup(
        core::Loc::str("settings_delete_user_warning", true), [self](bool yes) {
            SettingsPopupScript* popup = self.get();
            if (!yes || !popup) return;
            core::net::ServerMessenger* messenger = core::net::ServerMessenger::Instance();
            if (!messenger) return;
            auto rq = core::net::ServerRequest::make("deleteProfile", {});
            rq->setCallback(*popup, [self](const core::net::ServerRequestPtr& done) {
                // A request that ends without a response counts as refused, the same as a response
                // whose ok is false.
                if (SettingsPopupScript* p = self.get())
                    p->onProfileDeleted(done->response && done->response->ok);
            });
            messenger->addRequest(rq);
        });
}

// Closes the settings popup for either result and then reports it. After OnClose no member is
// touched, so closing may destroy this object.
void SettingsPopupScript::onProfileDeleted(bool ok) {
    OnClose();
    // A refused deletion leaves the profile in place: say so, and keep the client running.
    if (!ok) {
        Popups::showInfoPopup(core::Loc::str("gameList_someError", true),
                              core::Loc::str("settings_delete_user_profile_fail", true),
                              std::nullopt, std::nullopt);
        return;
    }
    Popups::showInfoPopup(core::Loc::str("button_sad", true),
                          core::Loc::str("settings_delete_user_profile_ok", true), std::nullopt,
                          std::nullopt, [] {
                              // The client quits from the notice's callback, not at once, so the
                              // player gets to see the result. The lambda captures nothing, since
                              // the settings popup has been closed by then.
                              if (engine::App* app = engine::App::current()) app->quit();
                          });
}

// The first two taps raise the count from 0 to 2; the third finds 2, resets it and opens the
// console, so the next round again takes three.
void SettingsPopupScript::onDebugButton() {
    engine::logInfo("Debug Button Click: {}", _debugClickCount);
    if (_debugClickCount >= 2) {
        _debugClickCount = 0;
        Popups::ShowDebugConsole({});
    } else {
        ++_debugClickCount;
    }
}

}  // namespace ui
