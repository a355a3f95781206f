/*
 * Looks up the analytics key pair of an application id in a table filled at compile time from
 * macros, and prints it with the secret masked. The lookup and the list of known ids in the error
 * text read the same table, so a pair added there needs no other change here.
 */
#include "config_scene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>

namespace dev {
namespace {

struct KeyPair {
    std::string_view appId;
    std::string_view gameKey;
    std::string_view secretKey;
};

// The id is given twice because ## pastes a token, not a string: IOS_FREE makes
// VANTOR_ANALYTICS_GAME_KEY_IOS_FREE. A pair whose macros are not defined stops the build.
#define VANTOR_KEY_PAIR(id, ID)                                              \
    KeyPair {                                                                \
        id, VANTOR_ANALYTICS_GAME_KEY_##ID, VANTOR_ANALYTICS_SECRET_KEY_##ID \
    }

constexpr KeyPair kKeyPairs[] = {
    VANTOR_KEY_PAIR("ios_free", IOS_FREE),
    VANTOR_KEY_PAIR("ios_free_g", IOS_FREE_G),
    VANTOR_KEY_PAIR("ios_paid_g", IOS_PAID_G),
    VANTOR_KEY_PAIR("ios_paid", IOS_PAID),
    VANTOR_KEY_PAIR("gp_free", GP_FREE),
    VANTOR_KEY_PAIR("gp_paid", GP_PAID),
    VANTOR_KEY_PAIR("ys_free", YS_FREE),
    VANTOR_KEY_PAIR("gp_free_new", GP_FREE_NEW),
    VANTOR_KEY_PAIR("gp_free_new_g", GP_FREE_NEW_G),
    VANTOR_KEY_PAIR("ios_free_qm", IOS_FREE_QM),
};

#undef VANTOR_KEY_PAIR

// All but the last four characters hidden.
std::string masked(std::string_view secret) {
    // Short secrets are hidden whole, which also keeps size() - 4 below from wrapping round. Of 40
    // characters, 36 become stars.
    if (secret.size() <= 4) return std::string(secret.size(), '*');
    return std::string(secret.size() - 4, '*') + std::string(secret.substr(secret.size() - 4));
}

}  // namespace

void ConfigSceneScript::Start() {
    prepareValues();
    statusText = "FINISHED!";
}

bool ConfigSceneScript::prepareValues() {
    const auto* found = std::find_if(std::begin(kKeyPairs), std::end(kKeyPairs),
                                     [&](const KeyPair& pair) { return pair.appId == appId; });
    if (found == std::end(kKeyPairs)) return false;
    analyticsGameKey = found->gameKey;
    analyticsSecretKey = found->secretKey;
    return true;
}

// The views point at the table's string literals, so they stay valid after the call.
std::vector<std::string_view> ConfigSceneScript::knownAppIds() {
    std::vector<std::string_view> ids;
    for (const KeyPair& pair : kKeyPairs) ids.push_back(pair.appId);
    return ids;
}

int printConfig(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ConfigSceneScript config;
    if (!args.empty()) config.appId = args.front();
    // Checked here because Start drops the answer and sets the status text either way. Start then
    // sets the same pair once more.
    if (!config.prepareValues()) {
        err << fmt::format("{}: no analytics keys for this application id; known: {}\n",
                           config.appId, fmt::join(ConfigSceneScript::knownAppIds(), ", "));
        return 1;
    }
    config.Start();
    out << fmt::format("appId {}\nversion {}\nanalyticsGameKey {}\nanalyticsSecretKey {}\n{}\n",
                       config.appId, config.version, config.analyticsGameKey,
                       masked(config.analyticsSecretKey), config.statusText);
    return 0;
}

}  // namespace dev
