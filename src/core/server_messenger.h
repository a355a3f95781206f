#pragma once
// The one way to the game server. Requests wait in two first-in-first-out queues (normal and
// high priority); at most one request of each is under way at a time, in its lane. Every request
// but the sign-in gets the session token and a request id, which it keeps for all its resends. A
// request whose transfer fails, or whose session had expired, is sent again 3 s later (the sign-in
// first); its callback runs once, on the main thread, with the final answer.
//
// The messenger is a long-lived manager (Singleton). Its queue routine starts on its first frame
// and runs, every 0.1 s, for as long as it lives; requests added before that wait. Callers build a
// ServerRequest, set its callback with an owner, and call addRequest. The server's address is the
// run's setting (Config::SetServerBaseUrl). Tokens and e-mail addresses never reach the log in the
// clear. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server_request.h"
#include "core/server_response.h"
#include "core/singleton.h"
#include "engine/routine.h"

namespace engine {
struct Response;
}

namespace core::net {

class ServerMessenger : public utils::Singleton<ServerMessenger> {
public:
    static constexpr const char* kTypeName = "net.ServerMessenger";
    static constexpr float WAIT_PROCESSING_QUEUE_SECS = 0.1f;
    static constexpr float WAIT_BEFORE_RETRY_SECS = 3.0f;

    // The caller's part of a successful sign-in.
    using AddAuthRequestCallback = std::function<void(const std::shared_ptr<ServerResponse>&)>;
    // Shows the network alert after a failed sign-in; `retry` is its retry button. Set at start
    // by the UI; until then a failed sign-in leaves the queue paused.
    using NetworkAlert = std::function<void(std::function<void()> retry)>;
    static void SetNetworkAlert(NetworkAlert alert);

    // Commands whose URL and successful answer are not logged.
    static const std::vector<std::string>& silentRequests();

    void addRequest(ServerRequestPtr rq);
    void addRequestHighPriority(ServerRequestPtr rq);

    // Queues one "getSession" in the high-priority queue. On success the device token is stored,
    // the session token taken and the user id handed on; then `callback` runs while `owner`
    // lives. A failed answer pauses the queue and shows the network alert, whose retry sends a
    // fresh sign-in with the same callback.
    void addAuthRequest();
    void addAuthRequest(const engine::Object& owner, AddAuthRequestCallback callback);
    // Hands the server's user id to the install attribution.
    static void updateUserId(const std::string& userId);

    void setSessionToken(std::string token);
    const std::optional<std::string>& sessionToken() const { return sessionToken_; }
    std::int32_t nextRequestId() const { return nextRequestId_; }

    // While paused nothing is started or sent again.
    bool isPaused = false;

    static std::shared_ptr<ServerResponse> parseResponse(std::string text) {
        return ServerResponse::parse(std::move(text));
    }
    // The request's address: the server URL, "request=" and the command, then "&key=value" for
    // each parameter in order, values escaped.
    std::string makeFullUrl(const ServerRequest& rq) const;
    // The form body, or nothing for a GET.
    static std::optional<std::string> makePostData(const ServerRequest& rq);
    static void logg(const std::string& msg);

    // What the lanes hold, for the curious (and the tests).
    const ServerRequestPtr& activeRequest() const { return _activeRequest; }
    const ServerRequestPtr& activeRequestHighPriority() const { return _activeRequestHighPriority; }
    std::size_t queued() const { return _requestQueue.size(); }
    std::size_t queuedHighPriority() const { return _requestQueueHighPriority.size(); }

    void start() override;

private:
    struct AuthCallback {
        std::weak_ptr<void> owner;
        AddAuthRequestCallback fn;
    };
    void queueAuthRequest(AuthCallback callback);
    void onAuthAnswer(const ServerRequestPtr& rq, const AuthCallback& callback);
    // One send of one request; its answer arrives in a later frame.
    void send(const ServerRequestPtr& rq);
    void onAnswer(const ServerRequestPtr& rq, const engine::Response& answer);
    static engine::Routine queueRoutine(engine::Handle<ServerMessenger> self);
    // One pass of the queue routine: how long to wait before the next, and whether a resend is
    // due after that wait.
    struct Pass {
        float wait = WAIT_PROCESSING_QUEUE_SECS;
        ServerRequestPtr resend;
    };
    Pass pass();
    bool highPriorityIdle() const;

    std::string _serverUrl;
    std::deque<ServerRequestPtr> _requestQueue;
    std::deque<ServerRequestPtr> _requestQueueHighPriority;
    ServerRequestPtr _activeRequest;
    ServerRequestPtr _activeRequestHighPriority;
    std::optional<std::string> sessionToken_;
    std::int32_t nextRequestId_ = 1;
};

}  // namespace core::net
