#pragma once
// One run of the game, as the executables and the test driver start it: the backend, the engine
// run, the content with the table of what it may name, and the first scene.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/start.h"
#include "engine/backend.h"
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
    // Records the promotional demo: the content's "demo:" settings apply and the local server
    // deals the two demo games.
    bool demo = false;
    // The local server deals the two demo games to the new player in place of the tutorial.
    bool demoGames = false;
    std::string scene;  // a test scene to open in place of the game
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
    // One frame of a run on the simulated clock: a transfer under way holds the clock first, for
    // up to one real second, so that the run's time does not race ahead of its server.
    void settledFrame();
    int run();
    // Draws a fresh frame and reads its pixels back.
    engine::Pixels picture();
    // Draws a fresh frame and writes it as a PNG; an error text, empty on success.
    std::string shot(const std::filesystem::path& file);

private:
    GameOptions options_;
    std::unique_ptr<engine::Backend> backend_;
    std::unique_ptr<engine::App> app_;
    std::unique_ptr<engine::ContentRegistry> registry_;
    std::unique_ptr<engine::Content> content_;
};

}  // namespace app
