/*
 * Answers device questions from the backend's display information, read anew on each call except
 * for the stable id. That id is settled once and cached, and the secure-settings id is computed
 * from it.
 */
#include "sdk/local_device.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "engine/app.h"
#include "engine/backend.h"
#include "engine/preferences.h"

namespace sdk {

LocalDevice::LocalDevice(engine::App& app) : app_(app) {}

std::string LocalDevice::model() const {
    return app_.backend().display().deviceModel;
}

std::string LocalDevice::operatingSystem() const {
    return app_.backend().display().operatingSystem;
}

bool LocalDevice::isAndroid() const {
    return operatingSystem().starts_with("Android");
}

// Tries the cached id, then the backend's, then the saved one, and makes a new one last. A backend
// id is not written to the preferences.
std::string LocalDevice::uniqueId() const {
    if (!id_.empty()) return id_;
    id_ = app_.backend().display().deviceId;
    if (!id_.empty()) return id_;
    auto& prefs = app_.preferences();
    id_ = prefs.getString(kIdKey);
    if (id_.empty()) {
        std::random_device random;
        // Four numbers of eight zero-padded hex digits each give a 32-digit id.
        for (int i = 0; i < 4; ++i) id_ += fmt::format("{:08x}", random());
        prefs.setString(kIdKey, id_);
        prefs.save();
    }
    return id_;
}

DisplayMetrics LocalDevice::displayMetrics() const {
    engine::DisplayInfo d = app_.backend().display();
    DisplayMetrics m;
    // An unknown dpi (zero or less) counts as 160, which gives density 1; 320 dpi gives density 2.
    float dpi = d.dpi > 0 ? d.dpi : 160.0f;
    m.density = dpi / 160.0f;
    m.densityDpi = static_cast<int>(std::lround(dpi));
    m.widthPixels = static_cast<int>(std::lround(d.pixelSize.x));
    m.heightPixels = static_cast<int>(std::lround(d.pixelSize.y));
    m.scaledDensity = m.density;
    m.xdpi = dpi;
    m.ydpi = dpi;
    return m;
}

std::optional<std::string> LocalDevice::secureSettingsId() const {
    if (!isAndroid()) return std::nullopt;
    // 64-bit FNV-1a of the stable id: the same sixteen hex digits on every run of the install.
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned bytes keep characters above 127 from being sign-extended into the hash's upper
    // bits.
    for (unsigned char c : uniqueId()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace sdk
