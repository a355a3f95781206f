// Config: the build settings of the run, the addresses and the feature flags.

#include "core/config.h"

#include "core/main.h"
#include "engine/app.h"

namespace core {
namespace {

// The run's build settings.
struct ConfigSettings {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    std::string serverUrl = Config::kDefaultServerUrl;
};

// The settings belong to the current run, so they start afresh with each engine::App. With no
// current run this is null: the setters then do nothing and the getters answer the defaults.
ConfigSettings* settings() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<ConfigSettings>();
}

}  // namespace

void Config::SetReskinVersion(core::ReskinVersion edition) {
    if (ConfigSettings* s = settings()) s->edition = edition;
}

core::ReskinVersion Config::ReskinVersion() {
    ConfigSettings* s = settings();
    return s == nullptr ? core::ReskinVersion::Blue : s->edition;
}

void Config::SetServerBaseUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (ConfigSettings* s = settings()) s->serverUrl = std::move(url);
}

std::string Config::serverBaseUrl() {
    ConfigSettings* s = settings();
    return s == nullptr ? std::string(kDefaultServerUrl) : s->serverUrl;
}

std::string Config::serverUrl() {
    return serverBaseUrl() + "/server.php?";
}
std::string Config::configUrl() {
    return serverBaseUrl() + "/config";
}

bool Config::IsChipsEnabled() {
    Config* config = Instance();
    if (config == nullptr) return true;
    auto it = config->globals.find("chipsEnabled");
    // Only the integer 1 switches the feature on; an entry holding 0 or 2 switches it off, while
    // no entry leaves it on.
    return it == config->globals.end() || it->second.asInt() == 1;
}

bool Config::IsChipsGamesEnabled() {
    // The general chips switch wins: when it is off, "chipsGamesEnabled" is not even looked at.
    if (!IsChipsEnabled()) return false;
    Config* config = Instance();
    if (config == nullptr) return true;
    auto it = config->globals.find("chipsGamesEnabled");
    return it == config->globals.end() || it->second.asInt() == 1;
}

bool Config::DisableFacebook() const {
    auto it = globals.find("noFb");
    if (it == globals.end()) return false;
    std::string text = it->second.asText();
    // "true" turns Facebook off for every version; a version's text does so for that version
    // alone, since the comparison is exact.
    return text == "true" || text == Version::current();
}

bool Config::isTestPromo1Enabled() const {
    auto it = globals.find("isTestPromo1Enabled");
    return it != globals.end() && it->second.asBool();
}

bool Config::IsAnalyticsEnabled() {
    // The text is searched for anywhere in the address, so the answer follows SetServerBaseUrl at
    // once.
    return serverUrl().find("vantor_dev") == std::string::npos;
}

}  // namespace core
