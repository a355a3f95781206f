#include "core/platform_social.h"

namespace core {

const char* toString(SocialPlatformType type) {
    switch (type) {
        case SocialPlatformType::NONE: return "NONE";
        case SocialPlatformType::FB: return "FB";
        case SocialPlatformType::OK: return "OK";
        case SocialPlatformType::VK: return "VK";
    }
    return "NONE";
}

void SocialPlatform::AddServerRequestParams(net::Parameters& /*parameters*/) {}

std::string SocialPlatform::GetPriceString(const engine::Json& n, const std::string& fieldName,
                                           bool /*shorter*/) const {
    return "$" + n.getText(fieldName);
}

}  // namespace core
