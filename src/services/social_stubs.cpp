/*
 * Gives the unbuilt social operations bodies that log an error naming the owner and the operation,
 * then return. Platform stubs and the browser adapter share one logging helper; the platforms take
 * their owner name from their type, the adapter passes its own. The text-map writer at the end is
 * the exception and does real work.
 */
#include "services/social_stubs.h"

#include "engine/log.h"

namespace services {
namespace {

void unbuilt(const char* owner, const char* operation) {
    engine::logError("{}.{} is not implemented", owner, operation);
}

}  // namespace

// Type() is virtual, so one set of stub bodies reports the right platform for each derived class.
void SocialPlatformStub::notImplemented(const char* operation) const {
    unbuilt(core::toString(Type()), operation);
}

// The callback is dropped unnamed, here and in the stubs below, so a caller must not hold up its
// flow waiting for an answer.
void SocialPlatformStub::InitServices(core::SimpleCallback) {
    notImplemented("InitServices");
}
void SocialPlatformStub::GetFriends(OnGetFriendsDelegate) {
    notImplemented("GetFriends");
}
void SocialPlatformStub::Login(core::BoolCallback) {
    notImplemented("Login");
}
void SocialPlatformStub::Logout(core::SimpleCallback) {
    notImplemented("Logout");
}
void SocialPlatformStub::InviteFriend(const std::string&, const std::string&,
                                      core::StringCallback) {
    notImplemented("InviteFriend");
}
void SocialPlatformStub::GetUserInfo(core::DictionaryCallback) {
    notImplemented("GetUserInfo");
}

void FbJsAdapter::InitServices(core::SimpleCallback) {
    unbuilt("FbJsAdapter", "InitServices");
}
void FbJsAdapter::FBLogin(FBLoginCallback) {
    unbuilt("FbJsAdapter", "FBLogin");
}
void FbJsAdapter::FBLogout(core::SimpleCallback) {
    unbuilt("FbJsAdapter", "FBLogout");
}
void FbJsAdapter::UpdateUserInfo(core::SimpleCallback) {
    unbuilt("FbJsAdapter", "UpdateUserInfo");
}
void FbJsAdapter::GetFriends(OnGetFriendsDelegate) {
    unbuilt("FbJsAdapter", "GetFriends");
}
void FbJsAdapter::InviteFriend(const std::optional<std::string>&, const std::optional<std::string>&,
                               core::StringCallback) {
    unbuilt("FbJsAdapter", "InviteFriend");
}
void FbJsAdapter::AddAuthParams(core::net::Parameters&) {
    unbuilt("FbJsAdapter", "AddAuthParams");
}
// Unlike its neighbours this logs nothing; the empty string is the whole answer.
std::string FbJsAdapter::publicPicture(const std::string&) const {
    return {};
}

// Values go in as JSON text, so "5" stays a string and does not become a number. The map hands its
// keys over in sorted order.
std::string OdnoklassnikiWebplayerAPI::StringDictionaryToJSON(
    const std::map<std::string, std::string>& values) {
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : values) object.set(key, engine::Json(value));
    return object.dump();
}

}  // namespace services
