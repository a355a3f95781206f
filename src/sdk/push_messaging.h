#pragma once
// The push-messaging service: a check that the service can run on this device, and the push
// token that the game server needs to reach the device.

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// "Available", "UnavailableMissing" ...
const char* toString(DependencyStatus status);

class PushMessaging {
public:
    using StatusCallback = std::function<void(DependencyStatus)>;
    using TokenListener = std::function<void(const std::string& token)>;

    virtual ~PushMessaging() = default;

    // Starts the check. `done` is called once, on a worker thread of the service: it must do
    // nothing there but hand the result over to the main thread.
    virtual void checkDependencies(StatusCallback done) = 0;

    // Listens for push tokens: the current one in a later frame, once one exists, and every new
    // one after that. Listeners run on the main thread, and only while `owner` lives.
    // Returns an id for unsubscribeToken.
    virtual int subscribeToken(const engine::Object& owner, TokenListener listener) = 0;
    virtual void unsubscribeToken(int id) = 0;
};

}  // namespace sdk
