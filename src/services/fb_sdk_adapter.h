#pragma once
// The adapter that works through the social network's SDK (sdk::SocialSdk): start-up re-sign-in,
// interactive sign-in and sign-out, the "/me" identity, the friends from "/me/friends" and the
// app-request dialog. It owns its SDK object; the SDK's answers end with the adapter.

#include <memory>

#include "sdk/social.h"
#include "services/fb_adapter.h"

namespace services {

class FbSdkAdapter : public FbAdapter {
public:
    explicit FbSdkAdapter(std::unique_ptr<sdk::SocialSdk> sdk);

    FbAdapterType Type() const override { return FbAdapterType::SDK; }
    void InitServices(core::SimpleCallback callback) override;
    void FBLogin(FBLoginCallback callback) override;
    void FBLogout(core::SimpleCallback callback) override;
    void UpdateUserInfo(core::SimpleCallback callback) override;
    bool IsLoggedIn() const override { return sdk_->isLoggedIn(); }
    bool HasFacebook() const override { return true; }
    void GetFriends(OnGetFriendsDelegate callback) override;
    void InviteFriend(const std::optional<std::string>& socialId,
                      const std::optional<std::string>& token,
                      core::StringCallback callback) override;
    void AddAuthParams(core::net::Parameters& /*parameters*/) override {}

    sdk::SocialSdk& sdk() { return *sdk_; }
    // Whether this device counts as Android for preset invitation recipients; it does.
    bool isAndroid = true;

    // Writes the identity of one "/me" answer (no "error" in it) into the stored profile.
    void applyUserInfo(const engine::Json& me);

protected:
    std::string publicPicture(const std::string& id) const override;

private:
    // The friends as the social network's graph answers "/me/friends" (absent on failure).
    void GetFriendsFromFbApi(const GetFriendsFromFbCallback& answer);

    void FBInit(core::SimpleCallback callback);
    void OnLogin(core::SimpleCallback callback);
    void OnLogout(core::SimpleCallback callback);
    // Marks the last network and saves.
    static void setLastNetwork(core::SocialPlatformType type);

    std::unique_ptr<sdk::SocialSdk> sdk_;
};

}  // namespace services
