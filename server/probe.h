#pragma once
// A blocking client of the game server for checks and tests: it signs in, keeps the session and
// numbers its requests as the game client does, and speaks either HTTP to a running server or
// straight to a Server object.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json.h"
#include "server/params.h"

namespace server {

class Server;

class Probe {
public:
    // Calls the server object directly (it must outlive the probe).
    explicit Probe(Server& server);
    // Speaks HTTP to "http://127.0.0.1:PORT".
    explicit Probe(std::string baseUrl);
    ~Probe();

    // "getSession" with the device token given (none: a new player); keeps both tokens and
    // restarts the request ids at 0. The answer, or absent.
    engine::Json signIn(const std::string& deviceToken = {});
    // A command with the session token and the next request id; the parsed answer, absent when
    // none came or it was no JSON.
    engine::Json call(const std::string& command, Fields params = {});
    // The last call once more, with its request id.
    engine::Json resend();

    std::int64_t userId() const { return userId_; }
    const std::string& deviceToken() const { return deviceToken_; }
    const std::string& sessionToken() const { return sessionToken_; }
    void setSessionToken(std::string token) { sessionToken_ = std::move(token); }
    // The raw body of the last answer, and whether one came at all.
    const std::string& lastBody() const { return lastBody_; }
    bool delivered() const { return delivered_; }

private:
    engine::Json send(const std::string& command, const Fields& params);

    Server* direct_ = nullptr;
    std::string baseUrl_;
    std::int64_t userId_ = 0;
    std::string deviceToken_;
    std::string sessionToken_;
    std::int64_t nextId_ = 0;
    std::string lastCommand_;
    Fields lastParams_;
    std::string lastBody_;
    bool delivered_ = false;
};

}  // namespace server
