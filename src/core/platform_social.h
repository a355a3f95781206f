#pragma once
// The interface of the social network that a platform variant uses, and its type. The networks
// themselves (sign-in, friends, invitations) are built elsewhere and handed to the platform
// through Platform::SetSocialPlatformFactory; a variant without one has no social platform.
// The variant object owns its social platform for the run.

#include <functional>
#include <map>
#include <string>

#include "engine/json.h"

namespace core {

namespace net {
class Parameters;
}

using SimpleCallback = std::function<void()>;
using BoolCallback = std::function<void(bool)>;
using StringCallback = std::function<void(const std::string&)>;
using DictionaryCallback = std::function<void(const std::map<std::string, std::string>&)>;

enum class SocialPlatformType { NONE = 0, FB = 1, OK = 2, VK = 3 };

// "NONE", "FB", "OK" or "VK".
const char* toString(SocialPlatformType type);

class SocialPlatform {
public:
    // The friends the network lists, as its adapter reads them.
    using OnGetFriendsDelegate = std::function<void(const engine::Json& friends)>;

    virtual ~SocialPlatform() = default;

    virtual SocialPlatformType Type() const { return SocialPlatformType::NONE; }
    // The player's id on the network.
    virtual std::string UserPlatformId() const { return userPlatformId; }
    // The network's language id; English unless the network says otherwise.
    virtual std::string Language() const { return "en"; }

    // Each calls its callback once, on the main thread.
    virtual void InitServices(SimpleCallback callback) = 0;
    virtual void GetFriends(OnGetFriendsDelegate callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Login(BoolCallback callback) = 0;
    virtual void Logout(SimpleCallback callback) = 0;
    virtual void InviteFriend(const std::string& socialId, const std::string& tokenId,
                              StringCallback callback) = 0;
    virtual void GetUserInfo(DictionaryCallback callback) = 0;

    // What the network adds to every server request; nothing in the base.
    virtual void AddServerRequestParams(net::Parameters& parameters);
    // What the network would add to the sign-in; nothing in the base, and never called.
    virtual void AddAuthParams(net::Parameters& /*parameters*/) {}
    // The price text of a shop item: "$" followed by the item's text for the field.
    virtual std::string GetPriceString(const engine::Json& n, const std::string& fieldName,
                                       bool shorter) const;

protected:
    std::string userPlatformId;
};

}  // namespace core
