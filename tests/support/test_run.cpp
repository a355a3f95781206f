/*
 * Sets up an engine on an off-screen backend with a simulated clock, steps it by frames and taps,
 * and takes it down again. Time moves by the frames a test asks for, not by waiting. The same
 * temporary-folder helper serves the run's data and the input file that is handed to md5sum.
 */
#include "support/test_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/curl_transport.h"
#include "engine/downloads.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace testing_support {

std::filesystem::path makeTempDir(const char* prefix) {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto dir = base / (std::string(prefix) + "-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory answers false for a name already taken, so the folder returned was made
        // by this call and is empty; a clash just draws another number.
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("no temporary folder could be made");
}

TestRun::TestRun(TestRunOptions o) {
    // The last argument 0 keeps a driver already set in the environment. Both must stand before
    // the backend is made below.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ownsData_ = o.dataDir.empty();
    dataDir_ = ownsData_ ? makeTempDir("vantor-test") : o.dataDir;
    engine::sdl::BackendOptions bo;
    bo.size = o.size;
    bo.display = o.display;
    backend_ = std::make_unique<engine::sdl::SdlBackend>(bo);
    engine::AppOptions ao;
    ao.contentDir =
        o.contentDir.empty() ? std::filesystem::path(VANTOR_TEST_CONTENT_DIR) : o.contentDir;
    ao.dataDir = dataDir_;
    std::int64_t start = o.wallStartMs;
    if (start == 0) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        start = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    app_ = std::make_unique<engine::App>(
        *backend_, engine::Clock::simulated(start, o.step), ao,
        o.transport ? std::move(o.transport) : engine::makeCurlTransport());
}

TestRun::TestRun(std::filesystem::path contentDir, engine::Vec2 size)
    : TestRun([&] {
          TestRunOptions o;
          o.contentDir = std::move(contentDir);
          o.size = size;
          return o;
      }()) {}

TestRun::~TestRun() {
    // The app holds a reference to the backend, so it goes first; the data folder goes last, once
    // neither is left, and a failure to remove it is ignored.
    app_.reset();
    backend_.reset();
    if (ownsData_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

engine::World& TestRun::world() {
    return app_->world();
}

void TestRun::frames(int count) {
    for (int i = 0; i < count; ++i) app_->frame();
}

void TestRun::tapAt(engine::Vec2 p) {
    engine::Vec2 px = app_->renderer().canvasToPixels().apply(p);
    backend_->inject({engine::InputEvent::Type::PointerMove, px, {}, {}, {}});
    backend_->inject({engine::InputEvent::Type::PointerDown, px, {}, {}, {}});
    frames(1);
    backend_->inject({engine::InputEvent::Type::PointerUp, px, {}, {}, {}});
    frames(1);
}

std::string md5sum(const std::string& bytes) {
    auto dir = makeTempDir("vantor-md5");
    auto file = dir / "input";
    std::ofstream(file, std::ios::binary) << bytes;
    std::string command = "md5sum '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[128];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    if (pipe != nullptr) pclose(pipe);
    std::filesystem::remove_all(dir);
    // md5sum prints the digest, a space and the file's name. Without output find gives npos, and
    // the answer is an empty text.
    return out.substr(0, out.find(' '));
}

}  // namespace testing_support
