#pragma once
// A run for the record tests: off-screen, on a simulated clock that starts at a fixed wall time,
// with its own data folder (kept when a test hands one in, so that a second run can read what
// the first one stored). The device's time zone is UTC unless a test changes it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/curl_transport.h"
#include "engine/json.h"
#include "engine/sdl/sdl_backend.h"
#include "support/test_run.h"

namespace records_test {

// 2024-05-01 08:00:00 UTC.
inline constexpr std::int64_t kWallStartMs = 1714550400000;

inline void setTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

class RecordsRun {
public:
    static constexpr double kStep = 0.25;  // seconds a frame, exact in binary

    explicit RecordsRun(std::filesystem::path dataDir = {}, std::int64_t wallStartMs = kWallStartMs)
        : ownsData_(dataDir.empty()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setTimeZone("UTC");
        dataDir_ = ownsData_ ? testing_support::makeTempDir("vantor-records") : dataDir;
        engine::sdl::BackendOptions bo;
        bo.size = {750, 1334};
        backend_ = std::make_unique<engine::sdl::SdlBackend>(bo);
        engine::AppOptions ao;
        ao.contentDir = VANTOR_TEST_CONTENT_DIR;
        ao.dataDir = dataDir_;
        app_ =
            std::make_unique<engine::App>(*backend_, engine::Clock::simulated(wallStartMs, kStep),
                                          ao, engine::makeCurlTransport());
        app_->frame();  // the first frame takes no time
    }
    ~RecordsRun() {
        app_.reset();
        backend_.reset();
        if (ownsData_) {
            std::error_code ec;
            std::filesystem::remove_all(dataDir_, ec);
        }
    }
    RecordsRun(const RecordsRun&) = delete;
    RecordsRun& operator=(const RecordsRun&) = delete;

    engine::App& app() { return *app_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Advances the simulated clock by whole seconds.
    void seconds(int count) {
        for (int i = 0; i < count * 4; ++i) app_->frame();
    }

private:
    bool ownsData_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::sdl::SdlBackend> backend_;
    std::unique_ptr<engine::App> app_;
};

inline engine::Json json(std::string_view text) {
    std::string error;
    std::optional<engine::Json> value = engine::Json::parse(text, &error);
    EXPECT_TRUE(value.has_value()) << error << " in " << text;
    return value.value_or(engine::Json());
}

// The configuration document the local game server serves.
inline engine::Json serverConfig() {
    std::ifstream in(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server" / "config.json");
    std::stringstream text;
    text << in.rdbuf();
    return json(text.str());
}

}  // namespace records_test
