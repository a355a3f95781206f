#pragma once
// A run for the stand-in tests: off-screen, on a simulated clock, with a device that reports
// what the test asks and a data folder that a second run may share.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app.h"
#include "engine/curl_transport.h"
#include "engine/sdl/sdl_backend.h"
#include "support/test_run.h"

namespace sdk_test {

class SdkRun {
public:
    SdkRun(const std::filesystem::path& dataDir, engine::DisplayInfo display = {}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::sdl::BackendOptions bo;
        bo.size = {1080, 1920};
        bo.display = std::move(display);
        backend_ = std::make_unique<engine::sdl::SdlBackend>(bo);
        engine::AppOptions ao;
        ao.contentDir = VANTOR_TEST_CONTENT_DIR;
        ao.dataDir = dataDir;
        app_ = std::make_unique<engine::App>(*backend_, engine::Clock::simulated(1'700'000'000'000),
                                             ao, engine::makeCurlTransport());
    }
    ~SdkRun() {
        app_.reset();
        backend_.reset();
    }
    SdkRun(const SdkRun&) = delete;
    SdkRun& operator=(const SdkRun&) = delete;

    engine::App& app() { return *app_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->frame();
    }

private:
    std::unique_ptr<engine::sdl::SdlBackend> backend_;
    std::unique_ptr<engine::App> app_;
};

// A temporary folder removed at the end of the test.
struct TempDir {
    std::filesystem::path path = testing_support::makeTempDir("vantor-sdk");
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace sdk_test
