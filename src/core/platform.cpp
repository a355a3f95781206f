// The base variant: the parameters every request carries, the base sign-in parameters, prices,
// the forced-update check.

#include "core/platform.h"

#include <chrono>

#include "core/config.h"
#include "core/main.h"
#include "core/persistent_game_data.h"
#include "core/platform_version.h"
#include "core/server_request.h"
#include "core/utils_clock.h"
#include "sdk/device.h"
#include "sdk/services.h"

namespace core {

Platform::~Platform() = default;

// The base variant has nothing to wait for and reports ready within the call. An override has to
// run the callback once it is done, because the start-up chooses the scene there.
void Platform::Init(SimpleCallback callback) {
    if (callback) callback();
}

void Platform::addAuthParams(net::Parameters& parameters) {
    parameters.set("platform", platform);
    parameters.set("os", sdk::services().device().operatingSystem());
    parameters.set("localTime", QX::Utils::FormatServerDate(QX::Utils::LocalNow()));
    parameters.set("version", Version::current());
    const std::string& token = PersistentGameData::inst().deviceToken;
    if (isUseDeviceToken && !token.empty()) parameters.set("deviceToken", token);
}

void Platform::AddServerRequestParams(net::Parameters& parameters) {
    Config* config = Config::Instance();
    // Without a Config the parameter is still sent, as an empty text.
    parameters.set("appId", config != nullptr ? config->appId() : std::string());
    // "platform" stands for both values: addAuthParams sets it together with "version", so sign-in
    // requests skip this. A caller that sets "platform" itself must also set "version".
    if (!parameters.has("platform")) {
        parameters.set("platform", platform);
        parameters.set("version", Version::current());
    }
    if (_socialPlatform) _socialPlatform->AddServerRequestParams(parameters);
}

// Puts a dollar sign before the field's text, so "4.99" reads "$4.99"; the last argument has no
// effect here.
std::string Platform::GetPriceString(const engine::Json& n, const std::string& fieldName,
                                     bool /*shorter*/) const {
    return "$" + n.getText(fieldName);
}

int Platform::CheckIfNeedUpdate() const {
    Config* config = Config::Instance();
    // With no configuration there are no version lists to compare against, so the result is 0.
    if (config == nullptr) return 0;
    return checkIfNeedUpdate(config->data, Config::ReskinVersion(), platform, Version::current());
}

// Counts calendar months by the server's clock, with the first month as season 1. For a start in
// November 2023, January 2024 gives 12 + 1 - 11 = 2 and so season 3; a date before the start gives
// 0 or less.
int Platform::seasonNumberSince(int firstYear, unsigned firstMonth) {
    auto now =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(QX::Utils::ServerNow()));
    int months = (static_cast<int>(now.year()) - firstYear) * 12 +
                 static_cast<int>(static_cast<unsigned>(now.month())) -
                 static_cast<int>(firstMonth);
    return months + 1;
}

}  // namespace core
