/*
 * Takes requests into the queues and carries out a single send: it completes the parameters,
 * builds the address and body, hands them to the app's downloads and sorts the answer. The link to
 * the queue routine is the request's state. A send marks it as in progress, and the answer marks
 * it either finished, which frees its lane, or in need of a retry, which keeps it there for a
 * resend. An expired session also queues a sign-in.
 */
#include "core/server_messenger.h"

#include <algorithm>

#include "core/config.h"
#include "core/server_messenger_text.h"
#include "engine/app.h"
#include "engine/downloads.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace core::net {

const std::vector<std::string>& ServerMessenger::silentRequests() {
    static const std::vector<std::string> kSilent{"getUserChatInfo"};
    return kSilent;
}

namespace {
bool isSilent(const std::string& command) {
    const auto& silent = ServerMessenger::silentRequests();
    return std::find(silent.begin(), silent.end(), command) != silent.end();
}
}  // namespace

// The message goes in as an argument and not as the format, because addresses and JSON answers may
// contain braces.
void ServerMessenger::logg(const std::string& msg) {
    engine::logInfo("{}", msg);
}

void ServerMessenger::start() {
    // The address is read once, here; makeFullUrl asks Config itself as long as this copy is
    // empty.
    _serverUrl = Config::serverUrl();
    engine::Scheduler::of(*this).start(*this, queueRoutine(this));
}

void ServerMessenger::addRequest(ServerRequestPtr rq) {
    _requestQueue.push_back(std::move(rq));
}

void ServerMessenger::addRequestHighPriority(ServerRequestPtr rq) {
    _requestQueueHighPriority.push_back(std::move(rq));
    logg("addRequestHighPriority, count = " + std::to_string(_requestQueueHighPriority.size()));
}

void ServerMessenger::setSessionToken(std::string token) {
    sessionToken_ = std::move(token);
    // Numbering starts again at 0 with each new session. Requests that already have an id are not
    // renumbered.
    nextRequestId_ = 0;
    logg("sessionToken = " + maskSecret(*sessionToken_));
}

std::string ServerMessenger::makeFullUrl(const ServerRequest& rq) const {
    // "request=" is appended directly, so the server URL must already end with whatever introduces
    // a parameter. Keys and the command are not escaped, only values.
    std::string url =
        (_serverUrl.empty() ? Config::serverUrl() : _serverUrl) + "request=" + rq.command;
    for (const auto& [key, value] : rq.parameters()) url += "&" + key + "=" + escapeValue(value);
    return url;
}

std::optional<std::string> ServerMessenger::makePostData(const ServerRequest& rq) {
    const auto& fields = rq.postParameters();
    // An empty result is what makes send() leave the request a GET.
    if (!fields || fields->empty()) return std::nullopt;
    std::string body;
    for (const auto& [name, value] : *fields) {
        if (!body.empty()) body += '&';
        body += escapeValue(name, true) + "=" + escapeValue(value, true);
    }
    return body;
}

void ServerMessenger::send(const ServerRequestPtr& rq) {
    if (!rq->dontAddSessionToken) {
        // Set at each send and not when queued, so a resend after a new sign-in carries the new
        // token.
        rq->parameters().set("sessionToken", sessionToken_.value_or(""));
        if (rq->requestId == ServerRequest::NO_ID) rq->requestId = nextRequestId_++;
        rq->parameters().set("requestId", std::to_string(rq->requestId));
    }
    engine::Request request;
    request.url = makeFullUrl(*rq);
    if (!isSilent(rq->command)) logg("doRequest: fullurl = " + maskSecrets(request.url));
    // Set before the hand-over, so that the state written by the answer is the later one.
    rq->state = ServerRequest::STATE_IN_PPOGRESS;
    if (auto body = makePostData(*rq)) {
        request.method = engine::Request::Method::Post;
        request.body = std::move(*body);
        request.contentType = "application/x-www-form-urlencoded";
    }
    // The handle lets an answer that arrives after the messenger's end be dropped, while the
    // captured request stays alive until then.
    engine::Handle<ServerMessenger> self(this);
    engine::App::current()->downloads().send(*this, std::move(request),
                                             [self, rq](const engine::Response& answer) {
                                                 if (auto* m = self.get()) m->onAnswer(rq, answer);
                                             });
}

void ServerMessenger::onAnswer(const ServerRequestPtr& rq, const engine::Response& answer) {
    if (!answer.ok) {
        std::string error =
            !answer.error.empty() ? answer.error : "HTTP status " + std::to_string(answer.status);
        logg("request ERROR = " + maskSecrets(error));
        rq->state = ServerRequest::STATE_NEEDS_RETRY;
        return;
    }
    if (!isSilent(rq->command)) logg("request OK response = " + maskSecrets(answer.body));
    rq->state = ServerRequest::STATE_FINISHED;
    rq->response = parseResponse(answer.body);
    // The request stays in its lane without its callback being run, and the queued sign-in goes
    // first. Any other refusal by the server counts as a final answer and reaches the callback.
    if (!rq->response->ok && rq->response->dict.getText("error") == "invalid_session") {
        sessionToken_.reset();
        addAuthRequest();
        rq->state = ServerRequest::STATE_NEEDS_RETRY;
    }
    if (rq->state != ServerRequest::STATE_NEEDS_RETRY) rq->finish(rq);
}

}  // namespace core::net
