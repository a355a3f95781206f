#include "core/platform_gp.h"

#include <cmath>

#include "core/config.h"
#include "core/main.h"
#include "core/persistent_game_data.h"
#include "core/platform_state.h"
#include "core/server_messenger.h"
#include "core/server_messenger_text.h"
#include "core/server_request.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/log.h"
#include "sdk/attribution.h"
#include "sdk/device.h"
#include "sdk/push_messaging.h"
#include "sdk/services.h"

namespace core {
namespace {

// The drawing surface in pixels.
engine::Vec2 screenPixels() {
    return engine::App::current()->backend().graphics().pixelSize();
}

void onPushToken(const std::string& token) {
    engine::logInfo("PlatformGP, push token received: {}", net::maskSecret(token));
    if (auto* messenger = net::ServerMessenger::Instance())
        messenger->addRequest(net::ServerRequest::make("sendFcmToken", {{"token", token}}));
    sdk::services().attribution().setUninstallToken(token);
}

}  // namespace

void PlatformGP::setUpGP() {
    platform = "gp";
    if (!_socialPlatform) {
        if (auto& make = platformState().socialPlatformFactory)
            _socialPlatform = make(SocialPlatformType::FB);
    }
}

void PlatformGP::Init(SimpleCallback callback) {
    setUpGP();
    if (callback) callback();
}

void PlatformGP::logScreen(const char* variant) const {
    engine::Vec2 px = screenPixels();
    engine::logInfo("{}.Init, Screen.width = {}, Screen.height = {}, isRetina = {}", variant,
                    std::lround(px.x), std::lround(px.y), isRetina ? "True" : "False");
}

void PlatformGP::InitNotifications() {
    if (tokenSubscription_) return;
    tokenSubscription_ = sdk::services().push().subscribeToken(lifetime(), onPushToken);
}

std::optional<std::string> PlatformGP::getMacAddress() const {
    return sdk::services().device().wifiMacAddress();
}
std::optional<std::string> PlatformGP::getSerial() const {
    return sdk::services().device().serial();
}
std::optional<std::string> PlatformGP::getIMEI() const {
    return sdk::services().device().telephonyId();
}
std::optional<std::string> PlatformGP::getAndroidID() const {
    return sdk::services().device().secureSettingsId();
}

void PlatformGP::addAuthParams(net::Parameters& parameters) {
    Platform::addAuthParams(parameters);
    sdk::Device& device = sdk::services().device();
    parameters.set("unityDuid", device.uniqueId());
    struct Id {
        const char* key;
        std::optional<std::string> value;
    };
    for (const Id& id : {Id{"macAddress", getMacAddress()}, Id{"androidSerial", getSerial()},
                         Id{"imei", getIMEI()}, Id{"androidId", getAndroidID()}}) {
        std::string value = id.value.value_or("");
        engine::logInfo("{} = {}", id.key, value);
        if (!value.empty()) parameters.set(id.key, value);
    }
    const PersistentGameData& data = PersistentGameData::inst();
    SocialPlatformType type = _socialPlatform ? _socialPlatform->Type() : SocialPlatformType::NONE;
    if (type == SocialPlatformType::VK) {
        std::string vk = data.vkontakteId.value_or("");
        engine::logInfo("vkontakteId = {}", vk);
        if (!vk.empty()) {
            engine::logInfo("adding param vkId");
            parameters.set("vkId", vk);
        }
    } else if (type == SocialPlatformType::FB) {
        std::string fb = data.facebookId.value_or("");
        engine::logInfo("facebookId = {}", fb);
        if (!fb.empty()) {
            engine::logInfo("adding param fbId");
            parameters.set("fbId", fb);
        }
    }
    parameters.set("deviceName", device.model());
    parameters.set("deviceType", IsMobile() ? "phone" : "tablet");
}

void PlatformGP::addShortAuthParams(net::Parameters& parameters) {
    parameters.set("platform", platform);
    parameters.set("os", sdk::services().device().operatingSystem());
    const std::string& token = PersistentGameData::inst().deviceToken;
    if (isUseDeviceToken && !token.empty()) parameters.set("deviceToken", token);
    parameters.set("unityDuid", sdk::services().device().uniqueId());
}

std::string PlatformGP::StoreUrl() const {
    Config* config = Config::Instance();
    std::string appId = config != nullptr ? config->appId() : std::string();
    for (const char* known : {"gp_paid", "gp_free", "gp_free_new", "gp_free_new_g", "gp_free_qm"})
        if (appId == known) return storeUrlFor(appId);
    return {};
}

int PlatformGP::GetSeasonNumber() const {
    return seasonNumberSince(2020, 9);
}

std::string PlatformGP::GetPriceString(const engine::Json& n, const std::string& fieldName,
                                       bool shorter) const {
    engine::logInfo("PlatformGP GetPriceString");
    std::string text = catalogPriceText(n, fieldName);
    return text.empty() ? Platform::GetPriceString(n, fieldName, shorter) : text;
}

void PlatformGPMobile::Init(SimpleCallback callback) {
    setUpGP();
    gameList_isFixed = false;
    gameList_itemWidth = 200;
    gameList_itemsPageSize = 6;
    screenScale = 1;
    screenWidth = 750;
    screenHeight = 1334;
    gameList_height = 300;
    gameList_yShift = 95;
    needApplyScreenScale = false;
    logScreen("PlatformGPMobile");
    if (callback) callback();
}

bool PlatformGPMobile::NeedOptimizeLayout() const {
    engine::Vec2 px = screenPixels();
    return px.x > 0 && px.y / px.x < 1.7f;
}

void PlatformGPTablet::Init(SimpleCallback callback) {
    setUpGP();
    engine::Vec2 px = screenPixels();
    screenWidth = static_cast<int>(std::lround(px.x));
    screenHeight = static_cast<int>(std::lround(px.y));
    logScreen("PlatformGPTablet");
    gameList_isFixed = true;
    gameList_height = 130;
    gameList_yShift = Config::ReskinVersion() == ReskinVersion::Quillmoor ? -17 : -4;
    gameList_itemWidth = 115;
    gameList_itemsPageSize = 10;
    if (callback) callback();
}

void PlatformYSMobile::Init(SimpleCallback callback) {
    PlatformGPMobile::Init(nullptr);
    platform = "ys";
    if (callback) callback();
}

void PlatformYSTablet::Init(SimpleCallback callback) {
    PlatformGPTablet::Init(nullptr);
    platform = "ys";
    if (callback) callback();
}

}  // namespace core
