/*
 * Signs the player in and out through the SDK and copies the answered identity into the stored
 * profile and the live one. InitServices, FBLogin and FBLogout go through FBInit, so the SDK is
 * initialised before they use it. Sign-in and sign-out then run the same chain: drop the friend
 * cache, refresh the identity with UpdateUserInfo, call the session hook, report to the caller.
 * The last network written by setLastNetwork links one launch to the next, since InitServices
 * signs in again only when it is FB.
 */
#include "services/fb_sdk_adapter.h"

#include <cctype>
#include <exception>

#include "core/localization.h"
#include "core/persistent_game_data.h"
#include "core/profile.h"
#include "core/server_messenger_text.h"
#include "engine/log.h"

namespace services {

// sdk must not be null: the methods use it without a test.
FbSdkAdapter::FbSdkAdapter(std::unique_ptr<sdk::SocialSdk> sdk) : sdk_(std::move(sdk)) {}

std::string FbSdkAdapter::publicPicture(const std::string& id) const {
    return sdk_->graphHost() + "/" + id + "/picture?type=large";
}

void FbSdkAdapter::setLastNetwork(core::SocialPlatformType type) {
    auto& data = core::PersistentGameData::inst();
    data.lastSocialNetwork = type;
    data.save();
}

// Runs callback at once when the SDK is ready, else after its init answers; activateApp() follows
// an init made here and is not repeated on later calls. callback is called untested, so it must
// not be empty.
void FbSdkAdapter::FBInit(core::SimpleCallback callback) {
    if (sdk_->isInitialized()) {
        callback();
        return;
    }
    engine::Handle<FbSdkAdapter> self(this);
    sdk_->init([self, callback] {
        if (!self) return;
        self->sdk_->activateApp();
        callback();
    });
}

void FbSdkAdapter::InitServices(core::SimpleCallback callback) {
    auto last = core::PersistentGameData::inst().lastSocialNetwork;
    engine::Handle<FbSdkAdapter> self(this);
    auto finish = [callback] {
        engine::logInfo("SocialPlatform {} initialised, last social network {}",
                        core::toString(core::SocialPlatformType::FB),
                        core::toString(core::PersistentGameData::inst().lastSocialNetwork));
        if (callback) callback();
    };
    FBInit([self, last, finish] {
        if (!self) return;
        // When the last network was not FB no sign-in is started, even if the SDK still reports a
        // session.
        if (last != core::SocialPlatformType::FB) {
            setLastNetwork(core::SocialPlatformType::NONE);
            finish();
        } else if (self->sdk_->isLoggedIn()) {
            setLastNetwork(core::SocialPlatformType::FB);
            self->OnLogin(finish);
        } else {
            // FBLogin has already stored the network by the time it reports, NONE on failure, so
            // after a failed re-sign-in the next launch takes the first branch. finish runs either
            // way, so start-up goes on.
            self->FBLogin([finish](bool ok) {
                if (ok)
                    setLastNetwork(core::SocialPlatformType::FB);
                else
                    engine::logInfo("Faild to login on SocialPlatform");
                finish();
            });
        }
    });
}

void FbSdkAdapter::FBLogin(FBLoginCallback callback) {
    auto report = [callback](bool result) {
        if (!callback) return;
        // An exception stops here, so the rest of OnLogin, the suggestion rebuild, still runs
        // after a callback that throws.
        try {
            callback(result);
        } catch (const std::exception& e) {
            engine::logError("FbSdkAdapter: the sign-in callback failed: {}", e.what());
        }
    };
    engine::Handle<FbSdkAdapter> self(this);
    FBInit([self, report] {
        if (!self) return;
        if (self->sdk_->isLoggedIn()) {
            setLastNetwork(core::SocialPlatformType::FB);
            self->OnLogin([report] { report(true); });
            return;
        }
        self->sdk_->logInWithReadPermissions(
            {"user_friends"}, [self, report](const sdk::SocialLoginResult& result) {
                if (!self) return;
                engine::logInfo(
                    "FbSdkAdapter login answer: access token {}, authentication token {}, "
                    "cancelled {}, error \"{}\"",
                    core::net::maskSecret(result.accessToken.value_or("")),
                    core::net::maskSecret(result.authenticationToken.value_or("")),
                    result.cancelled, result.error);
                // The access token alone decides success; cancelled and error are only logged.
                if (result.accessToken && !result.accessToken->empty()) {
                    setLastNetwork(core::SocialPlatformType::FB);
                    self->OnLogin([report] { report(true); });
                } else {
                    setLastNetwork(core::SocialPlatformType::NONE);
                    report(false);
                }
            });
    });
}

void FbSdkAdapter::OnLogin(core::SimpleCallback callback) {
    // A list fetched while signed out is empty and must not stand for the friends of the
    // player who has just signed in.
    _friends.reset();
    engine::Handle<FbSdkAdapter> self(this);
    UpdateUserInfo([self, callback] {
        if (!self) return;
        self->getSessionAndUpdateProfile(false, [self, callback] {
            if (callback) callback();
            // self is tested again because callback may have destroyed the adapter.
            if (self) self->regenerateSuggestions();
        });
    });
}

void FbSdkAdapter::FBLogout(core::SimpleCallback callback) {
    engine::Handle<FbSdkAdapter> self(this);
    FBInit([self, callback] {
        if (!self) return;
        // Logging out comes first, so that UpdateUserInfo in OnLogout finds no session and calls
        // back without asking for "/me".
        self->sdk_->logOut();
        setLastNetwork(core::SocialPlatformType::NONE);
        self->OnLogout(callback);
    });
}

void FbSdkAdapter::OnLogout(core::SimpleCallback callback) {
    _friends.reset();
    engine::Handle<FbSdkAdapter> self(this);
    UpdateUserInfo([self, callback] {
        if (!self) return;
        self->getSessionAndUpdateProfile(false, [callback] {
            if (callback) callback();
        });
    });
}

// Calls back after a good answer, an unreadable body and an error answer alike, since sign-in
// waits for it; the last two leave the stored profile as it was.
void FbSdkAdapter::UpdateUserInfo(core::SimpleCallback callback) {
    if (!sdk_->isLoggedIn()) {
        if (callback) callback();
        return;
    }
    engine::Handle<FbSdkAdapter> self(this);
    sdk_->graphRequest("/me", {{"fields", "id,first_name,last_name,gender,age_range"}},
                       [self, callback](const std::string& body) {
                           if (!self) return;
                           auto me = engine::Json::parse(body);
                           if (!me || !me->isObject())
                               engine::logWarning("FbSdkAdapter: unreadable \"/me\" answer");
                           else if (me->has("error"))
                               engine::logWarning("FbSdkAdapter: \"/me\" answered an error: {}",
                                                  me->get("error").dump());
                           else
                               self->applyUserInfo(*me);
                           if (callback) callback();
                       });
}

// Fields missing from the answer keep their stored values. core::Profile::Instance() may be null,
// so writes to the live profile are tested, while the stored data is updated and saved regardless.
void FbSdkAdapter::applyUserInfo(const engine::Json& me) {
    auto& data = core::PersistentGameData::inst();
    auto* profile = core::Profile::Instance();
    if (me.has("first_name")) {
        data.firstName = me.getText("first_name");
        if (profile) profile->firstName = *data.firstName;
    }
    if (me.has("last_name")) {
        data.lastName = me.getText("last_name");
        if (profile) profile->lastName = *data.lastName;
    }
    if (me.has("id")) {
        userPlatformId = me.getText("id");
        data.facebookId = userPlatformId;
        data.avatarUrl = publicPicture(userPlatformId);
        if (profile) profile->avatarUrl = *data.avatarUrl;
    }
    if (me.has("gender")) {
        std::string g = me.getText("gender");
        for (char& c : g) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // "Female" becomes F, and a value other than the two words becomes an empty text, which
        // replaces the stored one.
        data.gender = g == "male" ? "M" : g == "female" ? "F" : "";
        if (profile) profile->gender = *data.gender;
    }
    if (me.has("email")) {
        data.email = me.getText("email");
        if (profile) profile->email = *data.email;
    }
    if (me.has("age_range")) {
        engine::Json range = me["age_range"];
        // A min of 21 gives 2; otherwise a range without max gives 1 and a closed one 0, so 18 to
        // 20 gives 0.
        data.ageCode = range.getInt("min") == 21 ? 2 : !range.has("max") ? 1 : 0;
    }
    data.save();
}

void FbSdkAdapter::GetFriends(OnGetFriendsDelegate callback) {
    engine::Handle<FbSdkAdapter> self(this);
    FbAdapter::GetFriends(std::move(callback), [self](GetFriendsFromFbCallback answer) {
        if (auto* s = self.get()) s->GetFriendsFromFbApi(answer);
    });
}

void FbSdkAdapter::GetFriendsFromFbApi(const GetFriendsFromFbCallback& answer) {
    sdk_->graphRequest("/me/friends?fields=first_name,last_name,picture.width(128)", {},
                       [answer](const std::string& body) {
                           auto json = engine::Json::parse(body);
                           // An unreadable body is passed on as an absent Json, which the shared
                           // GetFriends takes for a list without friends.
                           answer(json ? *json : engine::Json());
                       });
}

void FbSdkAdapter::InviteFriend(const std::optional<std::string>& /*socialId*/,
                                const std::optional<std::string>& token,
                                core::StringCallback callback) {
    sdk::SocialAppRequest request;
    request.message = core::Loc::str("newGame_inviteText", false);
    // With isAndroid set the request goes out without a recipient, whatever the token.
    if (token && !token->empty() && !isAndroid) request.to = std::vector<std::string>{*token};
    request.filters = {"app_non_users"};
    request.title = core::Loc::str("newGame_inviteHeader", false);
    engine::logInfo("FbSdkAdapter InviteFriend, recipient token {}",
                    core::net::maskSecret(token.value_or("")));
    engine::Handle<FbSdkAdapter> self(this);
    sdk_->appRequest(request, [self, callback](const sdk::SocialAppRequestResult& result) {
        if (!self || !callback) return;
        // An error wins over the cancelled flag, so the caller gets exactly one of "error",
        // "cancelled" and "ok".
        if (!result.error.empty()) {
            engine::logWarning("FbSdkAdapter: the invitation dialog failed: {}", result.error);
            callback("error");
        } else {
            callback(result.cancelled ? "cancelled" : "ok");
        }
    });
}

}  // namespace services
