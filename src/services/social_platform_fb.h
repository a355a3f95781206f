#pragma once
// The Facebook social platform: a core::SocialPlatform that forwards every operation to its
// adapter (FbSdkAdapter for FbAdapterType::SDK). It owns the adapter; both live for the run
// (the platform variant owns the platform).
//
// The core's friend callback carries JSON: GetFriends hands it an array of objects with the keys
// "id", "socialId", "firstName", "lastName", "avatarUrl", "level", "chips", "token", "order";
// GetFriendList gives the same friends as core::Friend values.

#include <memory>

#include "core/platform_social.h"
#include "services/fb_adapter.h"

namespace sdk {
class SocialSdk;
}

namespace services {

enum class SystemLanguage { English, Russian, German, French, Spanish, Portuguese, Dutch };

class SocialPlatformFB : public core::SocialPlatform {
public:
    // FbAdapterType::SDK: the adapter over `sdk`; FbAdapterType::JS: the unbuilt browser adapter
    // (`sdk` unused).
    SocialPlatformFB(FbAdapterType type, std::unique_ptr<sdk::SocialSdk> sdk);
    ~SocialPlatformFB() override;

    core::SocialPlatformType Type() const override { return core::SocialPlatformType::FB; }
    std::string UserPlatformId() const override { return _adapter->userPlatformId; }
    std::string Language() const override;

    void InitServices(core::SimpleCallback callback) override { _adapter->InitServices(callback); }
    void GetFriends(OnGetFriendsDelegate callback) override;
    bool IsLoggedIn() const override { return _adapter->IsLoggedIn(); }
    void Login(core::BoolCallback callback) override { _adapter->FBLogin(callback); }
    void Logout(core::SimpleCallback callback) override { _adapter->FBLogout(callback); }
    // An empty id or token counts as none.
    void InviteFriend(const std::string& socialId, const std::string& tokenId,
                      core::StringCallback callback) override;
    void GetUserInfo(core::DictionaryCallback callback) override {
        _adapter->GetUserInfo(callback);
    }
    void AddAuthParams(core::net::Parameters& parameters) override {
        _adapter->AddAuthParams(parameters);
    }
    void AddServerRequestParams(core::net::Parameters& parameters) override {
        _adapter->AddServerRequestParams(parameters);
    }
    virtual bool HasFacebook() const { return _adapter->HasFacebook(); }

    void GetFriendList(FbAdapter::OnGetFriendsDelegate callback) { _adapter->GetFriends(callback); }
    void UpdateUserInfo(core::SimpleCallback callback) { _adapter->UpdateUserInfo(callback); }
    // Sets the language from a locale's first letters ("en", "ru", "de", "fr", "es", "pt",
    // "nl"); any other prefix leaves it.
    void SetLocale(const std::string& locale);

    FbAdapter& adapter() { return *_adapter; }

    // A friend as the core's friend callback carries it.
    static engine::Json toJson(const core::Friend& f);

private:
    std::unique_ptr<FbAdapter> _adapter;
    SystemLanguage _language = SystemLanguage::English;
};

}  // namespace services
