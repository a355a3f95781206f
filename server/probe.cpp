/*
 * Sends commands to a server and keeps what the next one needs. signIn stores the session token
 * and restarts the ids, call adds both to its parameters and remembers the whole set, and resend
 * repeats that set. All three end in send, which chooses between the Server object and HTTP.
 */
#include "server/probe.h"

#include <httplib.h>

#include "server/server.h"

namespace server {

Probe::Probe(Server& server) : direct_(&server) {}
Probe::Probe(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}
Probe::~Probe() = default;

engine::Json Probe::send(const std::string& command, const Fields& params) {
    // Cleared first, so a failed send does not leave the previous answer's body behind.
    lastBody_.clear();
    delivered_ = false;
    if (direct_) {
        Reply reply = direct_->call(command, params);
        // A reply the server decides not to send counts as undelivered, like a missing or non-200
        // HTTP answer.
        delivered_ = reply.delivery == Reply::Delivery::Send;
        if (delivered_) lastBody_ = reply.body;
    } else {
        httplib::Client client(baseUrl_);
        client.set_read_timeout(60);
        httplib::Params query{{"request", command}};
        for (const auto& [k, v] : params) query.emplace(k, v);
        auto res = client.Get("/server.php", query, httplib::Headers{});
        delivered_ = res && res->status == 200;
        if (delivered_) lastBody_ = res->body;
    }
    if (!delivered_) return {};
    // An unparsable body also gives an absent result; delivered_ tells it from no answer.
    return engine::Json::parse(lastBody_).value_or(engine::Json());
}

engine::Json Probe::signIn(const std::string& deviceToken) {
    Fields params{
        {"platform", "gp"}, {"os", "Linux"}, {"version", "2.4.0"}, {"deviceType", "phone"}};
    if (!deviceToken.empty()) params.emplace_back("deviceToken", deviceToken);
    auto answer = send("getSession", params);
    // An answer without a session token leaves the earlier session and its ids in place.
    if (answer.has("sessionToken")) {
        deviceToken_ = answer.getText("deviceToken");
        sessionToken_ = answer.getText("sessionToken");
        userId_ = answer.getInt64("user_id");
        nextId_ = 0;
    }
    return answer;
}

engine::Json Probe::call(const std::string& command, Fields params) {
    params.emplace_back("appId", "gp_free");
    params.emplace_back("sessionToken", sessionToken_);
    params.emplace_back("requestId", std::to_string(nextId_++));
    lastCommand_ = command;
    // Saved with the token and id already added, so resend repeats the request exactly and uses up
    // no new id.
    lastParams_ = params;
    return send(command, params);
}

engine::Json Probe::resend() {
    return send(lastCommand_, lastParams_);
}

}  // namespace server
