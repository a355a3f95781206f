#pragma once
// The real client without a display, on a simulated clock, driven through the real input path.
// The end-to-end tests and the vantor-drive program both stand on it.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace testing_support {

struct HarnessOptions {
    bool tablet = false;
    engine::Vec2 size{};  // pixels; zero: the device's usual size
    app::EditionId edition = app::EditionId::Blue;
    std::string locale;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed at the end
    std::string server;
    std::uint64_t seed = 1;
    std::filesystem::path contentDir;  // empty: the build's content folder
    // The ads stand-in loads no interstitial, so that no card covers the screen at a moment a
    // test cannot foresee; rewarded videos play as usual.
    bool interstitials = false;
    // The promotional demo's run (see app::GameOptions), and the demo games alone.
    bool demo = false;
    bool demoGames = false;
    std::string scene;  // a test scene in place of the game (app::GameOptions::scene)
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    app::Game& game() { return *game_; }
    engine::App& app();

    // Runs frames of 1/60 s. While a transfer to a real address is under way the clock waits
    // for it, up to one real second a transfer.
    void frames(int count);
    void wait(double seconds);

    // One driver command line; answers {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json command(std::string_view line);

    // The commands themselves; each returns an error text, empty on success.
    std::string tap(std::string_view path);
    std::string drag(engine::Vec2 delta, std::string_view path);
    void back();
    void pause();
    void resume();
    void type(const std::string& text);
    nlohmann::json get(std::string_view path);
    nlohmann::json texts();
    std::string shot(const std::filesystem::path& file);
    // A fresh frame's pixels, and the pixel at a canvas point.
    engine::Pixels picture();
    engine::Vec2 toPixels(engine::Vec2 canvasPoint);
    void monkey(int steps);

    // The canvas point at the centre of an object, and whether a press there reaches it.
    engine::Vec2 centreOf(engine::Node& node);
    bool reachable(engine::Node& node, std::string* why = nullptr);

private:
    void press(engine::Vec2 canvasPoint);
    void release(engine::Vec2 canvasPoint);
    void moveTo(engine::Vec2 canvasPoint);
    void draw();

    HarnessOptions options_;
    std::filesystem::path tempDir_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace testing_support
