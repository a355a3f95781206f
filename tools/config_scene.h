#pragma once
// The build-configuration step: the analytics service's key pair of an application id. The pairs
// are build settings (VANTOR_ANALYTICS_GAME_KEY_<ID> and VANTOR_ANALYTICS_SECRET_KEY_<ID>).

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

class ConfigSceneScript {
public:
    std::string appId = "gp_free";
    std::string version = "2.9.3";
    // 32 and 40 lower-case hexadecimal characters once prepared.
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    // What the scene's "Status Text" shows.
    std::string statusText;

    // The first frame: the key pair of appId, then "FINISHED!".
    void Start();
    // Sets the two keys to the pair of appId; an id without a pair leaves them as they are and
    // answers false.
    bool prepareValues();
    std::string processAll() { return {}; }

    // The application ids that have a key pair, in the build's order.
    static std::vector<std::string_view> knownAppIds();
};

// "config [APP_ID]": prepares the keys of APP_ID (default: the step's own) and prints them, the
// secret masked. 1 for an id without a key pair.
int printConfig(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dev
