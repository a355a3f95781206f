/*
 * Registers a factory that builds the Facebook platform over the local SDK on request and yields
 * null for other platform types. The address is captured by value, so the factory can run long
 * after the caller's string is gone.
 */
#include "services/social_setup.h"

#include <memory>

#include "core/platform.h"
#include "sdk/social_local.h"
#include "services/social_platform_fb.h"
#include "services/social_sheets.h"

namespace services {

void installSocialPlatform(const std::string& serverBaseUrl) {
    core::Platform::SetSocialPlatformFactory(
        [serverBaseUrl](core::SocialPlatformType type) -> std::unique_ptr<core::SocialPlatform> {
            if (type != core::SocialPlatformType::FB) return nullptr;
            auto sdk = std::make_unique<sdk::LocalSocialSdk>(serverBaseUrl, presentSocialSheet);
            return std::make_unique<SocialPlatformFB>(FbAdapterType::SDK, std::move(sdk));
        });
}

}  // namespace services
