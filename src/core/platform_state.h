#pragma once
// The run's platform state, shared by the platform's source files: the detected id, the one
// variant object, the detection flag and the settings the app hands over at start.

#include <map>
#include <memory>
#include <string>

#include "core/platform.h"

namespace core {

struct PlatformState {
    PlatformState();
    std::string id = Platform::STANDALONE;
    std::unique_ptr<Platform> instance;
    bool wasDetected = false;
    Platform::SocialPlatformFactory socialPlatformFactory;
    std::map<std::string, std::string, std::less<>> storeUrls;
};

PlatformState& platformState();

}  // namespace core
