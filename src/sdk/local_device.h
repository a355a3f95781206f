#pragma once
// The desktop stand-in for the device: model, operating system and display as the engine's
// backend reports them (Backend::display()). The stable id is the backend's, or one made once for
// the install and kept in the run's preferences. The device counts as Android when its operating
// system text says so; it then has a secure-settings id (derived from the stable id) but no
// Wi-Fi, build serial or telephony id to give, as a desktop has none of them.

#include <string>

#include "sdk/device.h"

namespace engine {
class App;
}

namespace sdk {

class LocalDevice final : public Device {
public:
    static constexpr const char* kIdKey = "sdk.device.id";

    explicit LocalDevice(engine::App& app);

    std::string model() const override;
    std::string operatingSystem() const override;
    std::string uniqueId() const override;
    DisplayMetrics displayMetrics() const override;
    bool isAndroid() const override;

    std::optional<std::string> wifiMacAddress() const override { return std::nullopt; }
    std::optional<std::string> serial() const override { return std::nullopt; }
    std::optional<std::string> telephonyId() const override { return std::nullopt; }
    std::optional<std::string> secureSettingsId() const override;

private:
    engine::App& app_;
    mutable std::string id_;
};

}  // namespace sdk
