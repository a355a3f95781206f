#pragma once
// Placeholders that keep the social interfaces complete: the Odnoklassniki and VKontakte
// platforms with the web player's bridge, and the browser kind of the Facebook adapter. Nothing in
// this build creates them. Their unbuilt operations log a "not implemented" error and never call
// back; the rest keep the base behaviour.

#include <functional>
#include <map>
#include <string>

#include "core/platform_social.h"
#include "engine/component.h"
#include "engine/json.h"
#include "services/fb_adapter.h"

namespace services {

// The shared unbuilt operations of the OK and VK platforms; IsLoggedIn is always true.
class SocialPlatformStub : public core::SocialPlatform {
public:
    void InitServices(core::SimpleCallback callback) override;
    void GetFriends(OnGetFriendsDelegate callback) override;
    bool IsLoggedIn() const override { return true; }
    void Login(core::BoolCallback callback) override;
    void Logout(core::SimpleCallback callback) override;
    void InviteFriend(const std::string& socialId, const std::string& tokenId,
                      core::StringCallback callback) override;
    void GetUserInfo(core::DictionaryCallback callback) override;

protected:
    void notImplemented(const char* operation) const;
};

class SocialPlatformOK : public SocialPlatformStub {
public:
    core::SocialPlatformType Type() const override { return core::SocialPlatformType::OK; }
};

class SocialPlatformVK : public SocialPlatformStub {
public:
    core::SocialPlatformType Type() const override { return core::SocialPlatformType::VK; }
};

// IsLoggedIn and HasFacebook are true; everything else is unbuilt.
class FbJsAdapter : public FbAdapter {
public:
    FbAdapterType Type() const override { return FbAdapterType::JS; }
    void InitServices(core::SimpleCallback callback) override;
    void FBLogin(FBLoginCallback callback) override;
    void FBLogout(core::SimpleCallback callback) override;
    void UpdateUserInfo(core::SimpleCallback callback) override;
    bool IsLoggedIn() const override { return true; }
    bool HasFacebook() const override { return true; }
    void GetFriends(OnGetFriendsDelegate callback) override;
    void InviteFriend(const std::optional<std::string>& socialId,
                      const std::optional<std::string>& token,
                      core::StringCallback callback) override;
    void AddAuthParams(core::net::Parameters& parameters) override;

protected:
    std::string publicPicture(const std::string& id) const override;
};

// The web player's bridge of the other social network; nothing uses it in this build. Its one
// operation writes a text map as a JSON object, keys and values escaped as JSON wants them (an
// empty map is "{}").
class OdnoklassnikiWebplayerAPI : public engine::Component {
public:
    static std::string StringDictionaryToJSON(const std::map<std::string, std::string>& values);
    const char* typeName() const override { return "OdnoklassnikiWebplayerAPI"; }
};

class OkAPI : public OdnoklassnikiWebplayerAPI {
public:
    using CallAPICallback = std::function<void(const engine::Json&)>;
    using OnAuthInfoCallback = std::function<void(const std::map<std::string, std::string>&)>;
    const char* typeName() const override { return "OkAPI"; }
};

}  // namespace services
