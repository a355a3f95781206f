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
        : run_(options(std::move(dataDir), wallStartMs)) {
        run_.app().frame();  // the first frame takes no time
    }

    engine::App& app() { return run_.app(); }
    const std::filesystem::path& dataDir() const { return run_.dataDir(); }
    // Advances the simulated clock by whole seconds.
    void seconds(int count) { run_.frames(count * 4); }

private:
    static testing_support::TestRunOptions options(std::filesystem::path dataDir,
                                                   std::int64_t wallStartMs) {
        setTimeZone("UTC");
        testing_support::TestRunOptions o;
        o.dataDir = std::move(dataDir);
        o.wallStartMs = wallStartMs;
        o.step = kStep;
        return o;
    }
    testing_support::TestRun run_;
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
