#pragma once
// One run of the game, as the executables and the test driver start it: the backend, the engine
// run, the content with the table of what it may name, and the first scene.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/start.h"
#include "engine/downloads.h"
#include "engine/geometry.h"

namespace engine {
class App;
class Backend;
class Content;
class ContentRegistry;
}  // namespace engine

namespace app {

struct GameOptions {
    EditionId edition = EditionId::Blue;
    bool tablet = false;
    // The drawing surface in pixels; zero: the device's usual size.
    engine::Vec2 size{};
    // A window fitted to the display; otherwise the surface is exactly `size` (off-screen runs).
    bool window = true;
    bool simulatedClock = false;
    std::int64_t startWallMs = 0;  // the simulated clock's wall time at start
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    std::string server;
    std::string locale;
    std::uint64_t seed = 1;
    // Carries the downloads; the real one when empty.
    std::unique_ptr<engine::Transport> transport;
};

const char* editionName(EditionId edition);

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::App& app() { return *app_; }
    engine::Backend& backend() { return *backend_; }
    engine::Content& content() { return *content_; }
    const GameOptions& options() const { return options_; }

    void frame();
    int run();

private:
    GameOptions options_;
    std::unique_ptr<engine::Backend> backend_;
    std::unique_ptr<engine::App> app_;
    std::unique_ptr<engine::ContentRegistry> registry_;
    std::unique_ptr<engine::Content> content_;
};

}  // namespace app
