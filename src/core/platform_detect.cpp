// Detection of the variant and the one variant object.

#include <stdexcept>

#include "core/config.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/platform_gp.h"
#include "core/platform_state.h"
#include "core/platform_variants.h"
#include "core/screen_metrics.h"
#include "engine/app.h"
#include "engine/log.h"
#include "sdk/device.h"
#include "sdk/services.h"

namespace core {
namespace {

bool isOneOf(const std::string& s, std::initializer_list<const char*> list) {
    for (const char* item : list)
        if (s == item) return true;
    return false;
}

}  // namespace

PlatformState::PlatformState()
    : storeUrls{
          {"gp_paid", "https://play.google.com/store/apps/details?id=games.vantor.dice.paid"},
          {"gp_free", "https://play.google.com/store/apps/details?id=games.vantor.dice"},
          {"gp_free_new", "https://play.google.com/store/apps/details?id=games.vantor.dice.free"},
          {"gp_free_new_g",
           "https://play.google.com/store/apps/details?id=games.vantor.dice.green"},
          {"gp_free_qm",
           "https://play.google.com/store/apps/details?id=games.vantor.dice.quillmoor"},
      } {}

PlatformState& platformState() {
    return engine::App::current()->classState<PlatformState>();
}

void Platform::detect(SimpleCallback callback) {
    engine::logInfo("Platform.detect called");
    PlatformState& s = platformState();
    Config* config = Config::Instance();
    std::string appId = config != nullptr ? config->appId() : std::string();
    if (sdk::services().device().isAndroid()) {
        appId = "gp_free";
        float diagonal = DisplayAndroidMetrics::Size();
        bool tablet = diagonal >= 6.0f;
        if (appId == "ys_free" || appId == "ys_paid")
            s.id = tablet ? YS_TABLET : YS_MOBILE;
        else if (isOneOf(appId,
                         {"gp_free", "gp_paid", "gp_free_new", "gp_free_new_g", "gp_free_qm"}))
            s.id = tablet ? GP_TABLET : GP_MOBILE;
    } else if (Main::activeScene() == Main::TABLET_SCENE) {
        s.id = GP_TABLET;
        appId = "gp_free";
    } else if (Main::activeScene() == Main::MOBILE_SCENE) {
        s.id = GP_MOBILE;
        appId = "gp_free";
    }
    if (config != nullptr) config->setAppId(appId);
    s.wasDetected = true;
    engine::logInfo("Config.Instance.appId = {}", appId);
    engine::logInfo("Detected {} platform", s.id);
    if (Platform* p = Instance())
        p->Init(std::move(callback));
    else
        engine::logError("Platform.detect: no variant is built for the id {}", s.id);
}

Platform* Platform::Detected() {
    return isDetected() ? Instance() : nullptr;
}

SocialPlatform* Platform::Social() {
    Platform* platform = Detected();
    return platform == nullptr ? nullptr : platform->socialPlatform();
}

Platform* Platform::Instance() {
    PlatformState& s = platformState();
    if (!s.wasDetected) {
        engine::logError("Platform.Instance used before detection: Call Platform.detect() first.");
        throw std::logic_error("Call Platform.detect() first.");
    }
    if (!s.instance) {
        s.instance = create(s.id);
        engine::logInfo("Created {} platform", s.id);
    }
    return s.instance.get();
}

bool Platform::isDetected() {
    return platformState().instance != nullptr;
}

std::string Platform::Id() {
    return platformState().id;
}

std::unique_ptr<Platform> Platform::create(const std::string& id) {
    if (id == STANDALONE) return std::make_unique<PlatformStandalone>();
    if (id == OK) return std::make_unique<PlatformOdnoklassniki>();
    if (id == OK_DEBUG) return std::make_unique<PlatformOdnoklassnikiDebug>();
    if (id == IPAD) return std::make_unique<PlatformIPad>();
    if (id == IPAD_DEBUG) return std::make_unique<PlatformIPadDebug>();
    if (id == IPHONE) return std::make_unique<PlatformIPhone>();
    if (id == IPHONE_DEBUG) return std::make_unique<PlatformIPhoneDebug>();
    if (id == GP_TABLET) return std::make_unique<PlatformGPTablet>();
    if (id == GP_TABLET_DEBUG) return std::make_unique<PlatformGPTabletDebug>();
    if (id == GP_MOBILE) return std::make_unique<PlatformGPMobile>();
    if (id == GP_MOBILE_DEBUG) return std::make_unique<PlatformGPMobileDebug>();
    if (id == YS_TABLET) return std::make_unique<PlatformYSTablet>();
    if (id == YS_MOBILE) return std::make_unique<PlatformYSMobile>();
    if (id == WEBGL) return std::make_unique<PlatformWGL>();
    return nullptr;
}

void Platform::SetSocialPlatformFactory(SocialPlatformFactory factory) {
    platformState().socialPlatformFactory = std::move(factory);
}

void Platform::SetStoreUrl(const std::string& appId, std::string url) {
    platformState().storeUrls[appId] = std::move(url);
}

const std::string& Platform::storeUrlFor(const std::string& appId) {
    static const std::string kNone;
    auto& urls = platformState().storeUrls;
    auto it = urls.find(appId);
    return it == urls.end() ? kNone : it->second;
}

}  // namespace core
