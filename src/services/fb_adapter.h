#pragma once
// What both kinds of the social network's adapter share: the friend cache, the completion of a
// friend list with the game server's data ("getFriendsInfo"), and the user-info map handed to the
// match screen. The adapter belongs to its SocialPlatformFB for the whole run; callbacks it hands
// to the SDK or the server end with it (they hold a Handle).
//
// The match screen's session refresh and suggestion rebuild are hooks set by the match screen;
// until then the session hook calls back at once and the rebuild does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_people.h"
#include "core/platform_social.h"
#include "engine/json.h"
#include "engine/object.h"

namespace core::net {
class Parameters;
class ServerResponse;
}  // namespace core::net

namespace services {

enum class FbAdapterType { SDK = 0, JS = 1 };

class FbAdapter : public engine::Object {
public:
    using FBLoginCallback = std::function<void(bool)>;
    using OnGetFriendsDelegate = std::function<void(const std::vector<core::Friend>&)>;
    using GetFriendsFromFbCallback = std::function<void(const engine::Json&)>;
    using GetFriendsFromFb = std::function<void(GetFriendsFromFbCallback)>;
    // Sends one server command and calls back with its answer (nullptr when none came).
    using ServerSender = std::function<void(const engine::Object& owner, const std::string& cmd,
                                            core::net::Parameters parameters,
                                            std::function<void(const core::net::ServerResponse*)>)>;

    static constexpr std::size_t kMaxFriends = 30;
    static constexpr std::size_t kFriendsInfoBatch = 50;

    FbAdapter();
    ~FbAdapter() override;

    virtual FbAdapterType Type() const = 0;
    virtual void InitServices(core::SimpleCallback callback) = 0;
    virtual void FBLogin(FBLoginCallback callback) = 0;
    virtual void FBLogout(core::SimpleCallback callback) = 0;
    virtual void UpdateUserInfo(core::SimpleCallback callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool HasFacebook() const = 0;
    virtual void GetFriends(OnGetFriendsDelegate callback) = 0;
    virtual void InviteFriend(const std::optional<std::string>& socialId,
                              const std::optional<std::string>& token,
                              core::StringCallback callback) = 0;
    virtual void AddAuthParams(core::net::Parameters& parameters) = 0;
    virtual void AddServerRequestParams(core::net::Parameters& /*parameters*/) {}

    // Refreshes the identity, then calls back with "first_name", "last_name", "pic128x128",
    // "gender", "email" (those stored) and "age". A device with no stored first name first
    // stores a temporary one.
    void GetUserInfo(core::DictionaryCallback callback);

    std::string userPlatformId;

    // The match screen's hooks (see the class comment).
    std::function<void(bool, core::SimpleCallback)> getSessionAndUpdateProfile;
    std::function<void()> regenerateSuggestions;
    // How "getFriendsInfo" goes out; the server messenger unless a test puts another here.
    ServerSender serverSender;

    // The friend cache: none until a fetch completes, none again after sign-out.
    const std::optional<std::vector<core::Friend>>& cachedFriends() const { return _friends; }

protected:
    // The shared friend fetch: the cache, else the source's answer completed by the server.
    void GetFriends(OnGetFriendsDelegate callback, const GetFriendsFromFb& source);
    // A Friend of one graph entry at `order`.
    core::Friend makeFriend(const engine::Json& entry, int order) const;
    // The network's large public picture of `id`.
    virtual std::string publicPicture(const std::string& id) const = 0;

    std::optional<std::vector<core::Friend>> _friends;

private:
    struct Fetch;
    void sendFriendsInfo(std::shared_ptr<Fetch> fetch, std::size_t start);
};

}  // namespace services
