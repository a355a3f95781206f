#pragma once
// The desktop stand-in for push messaging. The dependency check answers from a worker thread, as
// the service on a phone does, with the status set here (available unless told otherwise). The
// push token is made once for the install and kept in the run's preferences; refreshToken()
// makes a new one, as the service does when it rotates a token. Tokens reach the listeners one
// frame later, through the run's scheduler.

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/push_messaging.h"

namespace engine {
class App;
}

namespace sdk {

class LocalPushMessaging final : public PushMessaging {
public:
    static constexpr const char* kTokenKey = "sdk.push.token";

    explicit LocalPushMessaging(engine::App& app);
    ~LocalPushMessaging() override;  // waits for the worker

    void checkDependencies(StatusCallback done) override;
    int subscribeToken(const engine::Object& owner, TokenListener listener) override;
    void unsubscribeToken(int id) override;

    // What the next checks report.
    void setDependencyStatus(DependencyStatus status) { status_ = status; }
    // Waits until the last check has answered.
    void join();
    // The install's token, made and saved when there is none.
    const std::string& token();
    // Replaces the token and tells every listener.
    void refreshToken();
    int checks() const { return checks_; }

private:
    struct Listener;
    struct State;
    void deliver(const std::shared_ptr<Listener>& listener, const std::string& token);

    engine::App& app_;
    std::shared_ptr<State> state_;
    std::thread worker_;
    DependencyStatus status_ = DependencyStatus::Available;
    std::string token_;
    int checks_ = 0;
};

}  // namespace sdk
