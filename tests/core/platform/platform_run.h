#pragma once
// A run for the platform tests: off-screen, on a simulated clock from a fixed wall time, with
// its own data folder and a device that reports what the test asks. Frames wait for transfers
// under way the way the test driver does, so that answers of a real server on loopback arrive
// while the simulated clock moves.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/curl_transport.h"
#include "engine/downloads.h"
#include "engine/sdl/sdl_backend.h"
#include "support/test_run.h"

namespace platform_test {

// 2021-12-15 10:00:00 UTC.
inline constexpr std::int64_t kWallStartMs = 1639562400000;

struct RunOptions {
    engine::Vec2 size{1080, 1920};
    engine::DisplayInfo display = desktopPhone();
    std::chrono::milliseconds transferLimit{10'000};
    std::int64_t wallStartMs = kWallStartMs;
    std::filesystem::path dataDir;  // empty: a fresh folder, removed at the end

    static engine::DisplayInfo desktopPhone() {
        engine::DisplayInfo d;
        d.dpi = 420;
        d.pixelSize = {1080, 1920};
        d.deviceModel = "Test Phone";
        d.operatingSystem = "Linux 6.1";
        d.deviceId = "test-device-1";
        return d;
    }
    // A run on an Android device whose display is `w` x `h` pixels at `density`.
    static RunOptions android(float w, float h, float density) {
        RunOptions o;
        o.size = {w, h};
        o.display.pixelSize = o.size;
        o.display.dpi = density * 160;
        o.display.operatingSystem = "Android OS 13 / API-33";
        return o;
    }
};

class PlatformRun {
public:
    explicit PlatformRun(RunOptions options = {}) : run_(runOptions(options)) {}

    engine::App& app() { return run_.app(); }
    const std::filesystem::path& dataDir() const { return run_.dataDir(); }
    double now() { return run_.app().clock().time(); }

    // How long a transfer under way may hold a frame, in real time.
    std::chrono::milliseconds hold{2000};

    // One frame of 1/60 s, held while a transfer is under way (see `hold`).
    void frame() {
        auto& downloads = run_.app().downloads();
        auto start = std::chrono::steady_clock::now();
        while (downloads.busy() && std::chrono::steady_clock::now() - start < hold)
            if (downloads.waitForActivity(20)) break;
        run_.app().frame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Frames until `done` holds, at most `limit` seconds of engine time; true when it held.
    bool until(const std::function<bool()>& done, double limit = 20) {
        double end = now() + limit;
        while (!done()) {
            if (now() > end) return false;
            frame();
        }
        return true;
    }

    std::string readFile(const std::string& name) const {
        std::ifstream in(run_.dataDir() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static testing_support::TestRunOptions runOptions(const RunOptions& options) {
        setenv("TZ", "UTC", 1);
        tzset();
        testing_support::TestRunOptions o;
        o.dataDir = options.dataDir;
        o.size = options.size;
        o.display = options.display;
        o.wallStartMs = options.wallStartMs;
        engine::CurlOptions co;
        co.timeout = options.transferLimit;
        o.transport = engine::makeCurlTransport(co);
        return o;
    }
    testing_support::TestRun run_;
};

}  // namespace platform_test
