#include "core/platform_variants.h"

namespace core {

int PlatformIPad::GetSeasonNumber() const {
    return seasonNumberSince(2020, 8);
}

void PlatformIPadDebug::Init(SimpleCallback callback) {
    screenScale = 1;
    if (callback) callback();
}

std::string PlatformIPadDebug::GetPriceString(const engine::Json& n, const std::string& fieldName,
                                              bool /*shorter*/) const {
    return n.getText(fieldName) + "$";
}

void PlatformOdnoklassniki::Init(SimpleCallback callback) {
    bottomOffset = 63;
    platform = "ok";
    if (callback) callback();
}

void PlatformOdnoklassnikiDebug::Init(SimpleCallback callback) {
    PlatformOdnoklassniki::Init(nullptr);
    screenScale = 0.923f;
    if (callback) callback();
}

void PlatformStandalone::Init(SimpleCallback callback) {
    platform = "ios";
    if (callback) callback();
}

}  // namespace core
