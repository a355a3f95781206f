#pragma once
// A run for the stand-in tests: off-screen, on a simulated clock, with a device that reports
// what the test asks and a data folder that a second run may share.

#include <filesystem>
#include <memory>

#include "engine/app.h"
#include "support/test_run.h"

namespace sdk_test {

class SdkRun {
public:
    SdkRun(const std::filesystem::path& dataDir, engine::DisplayInfo display = {})
        : run_(options(dataDir, std::move(display))) {}

    engine::App& app() { return run_.app(); }
    void frames(int n) { run_.frames(n); }

private:
    static testing_support::TestRunOptions options(const std::filesystem::path& dataDir,
                                                   engine::DisplayInfo display) {
        testing_support::TestRunOptions o;
        o.dataDir = dataDir;
        o.size = {1080, 1920};
        o.display = std::move(display);
        o.wallStartMs = 1'700'000'000'000;
        return o;
    }
    testing_support::TestRun run_;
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
