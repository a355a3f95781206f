#pragma once
// A whole engine run for tests: the off-screen backend, a simulated clock, a data folder and a
// content folder of the test's choosing (by default a fresh temporary folder, removed at the end,
// and the build's content).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/downloads.h"
#include "engine/sdl/sdl_backend.h"

namespace testing_support {

struct TestRunOptions {
    std::filesystem::path contentDir;  // empty: the build's content
    std::filesystem::path dataDir;     // empty: a fresh temporary folder, removed at the end
    engine::Vec2 size{750, 1334};      // the drawing surface in pixels
    engine::DisplayInfo display;       // what the device reports of itself
    std::int64_t wallStartMs = 0;      // the simulated wall clock at start; 0: now
    double step = 1.0 / 60.0;          // seconds a frame
    std::unique_ptr<engine::Transport> transport;  // empty: the real one
};

class TestRun {
public:
    explicit TestRun(TestRunOptions options);
    explicit TestRun(std::filesystem::path contentDir = {}, engine::Vec2 size = {750, 1334});
    ~TestRun();
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    engine::App& app() { return *app_; }
    engine::World& world();
    engine::sdl::SdlBackend& backend() { return *backend_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void frames(int count);
    // Presses and releases at a canvas point, a frame each.
    void tapAt(engine::Vec2 canvasPoint);

private:
    std::filesystem::path dataDir_;
    bool ownsData_ = true;
    std::unique_ptr<engine::sdl::SdlBackend> backend_;
    std::unique_ptr<engine::App> app_;
};

// A fresh empty folder under the system's temporary folder.
std::filesystem::path makeTempDir(const char* prefix);

// What the system's md5sum makes of the bytes: 32 lower-case hexadecimal digits.
std::string md5sum(const std::string& bytes);

}  // namespace testing_support
