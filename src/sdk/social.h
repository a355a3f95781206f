#pragma once
// The social network's SDK as the game uses it: initialisation and the app-activation event, the
// sign-in with read permissions, the sign-out, graph requests and the app-request (invitation)
// dialog. Its answers arrive on the main thread, once per call, whenever the SDK has them (a
// dialog waits for the player). A caller that may go away before an answer guards its callback
// with a Handle. The SDK object belongs to whoever made it (the social platform's adapter).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// The answer of a sign-in: an access token when the player is signed in.
struct SocialLoginResult {
    std::optional<std::string> accessToken;
    std::optional<std::string> authenticationToken;
    bool cancelled = false;
    std::string error;  // empty unless the sign-in failed
};

// The app-request dialog. `to` lists preset recipients; none lets the player choose.
struct SocialAppRequest {
    std::string message;
    std::optional<std::vector<std::string>> to;
    std::vector<std::string> filters;
    std::string title;
};

struct SocialAppRequestResult {
    bool cancelled = false;
    std::string error;  // empty unless the dialog failed
    std::vector<std::string> recipients;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool isInitialized() const = 0;
    virtual void init(std::function<void()> done) = 0;
    virtual void activateApp() = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void logOut() = 0;

    // A graph GET of `path` (it may carry a query) with form fields; answers the raw body text.
    virtual void graphRequest(const std::string& path,
                              const std::map<std::string, std::string>& fields,
                              std::function<void(const std::string& body)> done) = 0;
    virtual void appRequest(const SocialAppRequest& request,
                            std::function<void(const SocialAppRequestResult&)> done) = 0;

    // The address of the network's public pictures ("https://host"); no trailing slash.
    virtual std::string graphHost() const = 0;
};

}  // namespace sdk
