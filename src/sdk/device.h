#pragma once
// The device the game runs on: its model, operating system, a stable identifier, the metrics of
// its display, and the identifiers that Android may let an app read. Each identifier is nothing
// when it cannot be read; reading never fails.

#include <optional>
#include <string>

namespace sdk {

struct DisplayMetrics {
    float density = 1;  // logical density: 1.0 at 160 dots per inch
    int densityDpi = 160;
    int widthPixels = 0;
    int heightPixels = 0;
    float scaledDensity = 1;
    float xdpi = 160;
    float ydpi = 160;
};

class Device {
public:
    virtual ~Device() = default;

    virtual std::string model() const = 0;
    // The operating system's name and version, e.g. "Android OS 13 / API-33".
    virtual std::string operatingSystem() const = 0;
    // Stays the same for this install across runs.
    virtual std::string uniqueId() const = 0;
    virtual DisplayMetrics displayMetrics() const = 0;
    virtual bool isAndroid() const = 0;

    virtual std::optional<std::string> wifiMacAddress() const = 0;
    virtual std::optional<std::string> serial() const = 0;
    virtual std::optional<std::string> telephonyId() const = 0;
    virtual std::optional<std::string> secureSettingsId() const = 0;
};

}  // namespace sdk
