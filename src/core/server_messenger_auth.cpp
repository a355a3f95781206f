// The sign-in: "getSession" in the high-priority queue, and what its answer sets.

#include "core/persistent_game_data.h"
#include "core/platform.h"
#include "core/server_messenger.h"
#include "core/server_messenger_text.h"
#include "engine/app.h"
#include "engine/log.h"
#include "sdk/attribution.h"
#include "sdk/services.h"

namespace core::net {
namespace {
// Kept with the running App and not in the messenger, so the alert can be set without a
// ServerMessenger instance.
struct MessengerSettings {
    ServerMessenger::NetworkAlert networkAlert;
};
MessengerSettings& settings() {
    return engine::App::current()->classState<MessengerSettings>();
}
}  // namespace

void ServerMessenger::SetNetworkAlert(NetworkAlert alert) {
    settings().networkAlert = std::move(alert);
}

void ServerMessenger::addAuthRequest() {
    queueAuthRequest({});
}

void ServerMessenger::addAuthRequest(const engine::Object& owner, AddAuthRequestCallback callback) {
    // Only a weak reference to the owner is kept, so a waiting sign-in does not prolong its life.
    queueAuthRequest({owner.token(), std::move(callback)});
}

void ServerMessenger::queueAuthRequest(AuthCallback callback) {
    logg("addAuthRequest");
    Parameters parameters;
    if (Platform* p = Platform::Instance()) p->addAuthParams(parameters);
    auto rq = ServerRequest::make("getSession", std::move(parameters));
    // This request is the one that fetches the session token, so it goes out without one and uses
    // up no request id.
    rq->dontAddSessionToken = true;
    engine::Handle<ServerMessenger> self(this);
    rq->setCallback(*this, [self, callback](const ServerRequestPtr& r) {
        if (auto* m = self.get()) m->onAuthAnswer(r, callback);
    });
    addRequestHighPriority(std::move(rq));
}

void ServerMessenger::onAuthAnswer(const ServerRequestPtr& rq, const AuthCallback& callback) {
    const auto& response = rq->response;
    // Failed transfers do not get here, as they are resent without running the callback; this
    // branch handles an answer in which the server refused the sign-in.
    if (!response->ok) {
        logg("response err = " + maskSecrets(response->responseStr));
        logg("show error message");
        // Pausing comes before the alert, so an alert that calls retry at once still ends with the
        // queue running.
        isPaused = true;
        engine::Handle<ServerMessenger> self(this);
        // The alert may hold on to this for long, hence the handle. The caller's callback is
        // copied in, so it survives any number of failed attempts.
        auto retry = [self, callback] {
            ServerMessenger* m = self.get();
            if (m == nullptr) return;
            logg("error message callback");
            m->isPaused = false;
            m->queueAuthRequest(callback);
        };
        if (auto& alert = settings().networkAlert)
            alert(std::move(retry));
        else
            engine::logWarning("ServerMessenger: no network alert to offer a retry; requests wait");
        return;
    }
    logg("response ok = " + maskSecrets(response->responseStr));
    // An answer without a device token keeps the stored one: an empty token would lose the
    // account.
    std::string deviceToken = response->dict.getText("deviceToken");
    if (!deviceToken.empty() && deviceToken != "null") {
        auto& data = PersistentGameData::inst();
        data.deviceToken = deviceToken;
        data.save();
    } else {
        logg("getSession answer without deviceToken, the stored one is kept");
    }
    // The device token is saved and the session token set before the caller's callback runs, so
    // requests it adds belong to the new session.
    setSessionToken(response->dict.getText("sessionToken"));
    updateUserId(response->dict.getText("user_id"));
    // If the owner is gone only its callback is skipped; the sign-in itself still counts.
    if (callback.fn && !callback.owner.expired()) {
        auto fn = callback.fn;
        engine::guarded("ServerMessenger sign-in callback", [&] { fn(response); });
    }
}

void ServerMessenger::updateUserId(const std::string& userId) {
    sdk::services().attribution().setCustomerUserId(userId);
}

}  // namespace core::net
