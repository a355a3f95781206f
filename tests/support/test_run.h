#pragma once
// A whole engine run for tests: the off-screen backend, a simulated clock, a temporary data
// folder and a content folder of the test's choosing (the build's content by default).

#include <filesystem>
#include <memory>

#include "engine/app.h"
#include "engine/sdl/sdl_backend.h"

namespace testing_support {

class TestRun {
public:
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
    std::unique_ptr<engine::sdl::SdlBackend> backend_;
    std::unique_ptr<engine::App> app_;
};

// A fresh empty folder under the system's temporary folder.
std::filesystem::path makeTempDir(const char* prefix);

}  // namespace testing_support
