#pragma once
// A run of the program: it owns the scene tree, the clock, the log and every long-lived service,
// and drives the one frame loop. Nothing of a run lives in globals, so a process may start a
// second run after the first.

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/random.h"

namespace engine {

class Content;
class Downloads;
class Fonts;
class Input;
class Preferences;
class Renderer;
class Resources;
class Scheduler;
class Sound;
class SpriteCache;
class Transport;
class Tweens;
class World;

// How the canvas maps onto the screen: the reference size in canvas units and which side is
// matched (0 the width, 1 the height, in between a blend in log space).
// With `expand` the canvas is at least the reference size both ways instead.
struct CanvasScaler {
    Vec2 referenceSize{750, 1334};
    float match = 0;
    bool expand = false;
};

struct AppOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    CanvasScaler scaler;
    Color clearColor = Color::fromInt(0x322c58ff);
    std::uint64_t seed = 1;
};

class App {
public:
    // `transport` carries the downloads (the real one, or a test's).
    App(Backend& backend, Clock clock, AppOptions options, std::unique_ptr<Transport> transport);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The run being driven on this thread, or nullptr.
    static App* current();
    // Makes this run the one driven on this thread until another takes over (one process may
    // hold several runs, as a test of two players does).
    void makeCurrent();

    // One frame: input, downloads, updates, routines, tweens, late updates, release of
    // destroyed objects, and a draw when something changed.
    void frame();
    // Frames until quit() is called or the window closes; returns the exit code.
    int run();
    void quit(int code = 0);
    bool quitting() const { return quit_; }
    bool paused() const { return paused_; }

    World& world() { return *world_; }
    Clock& clock() { return clock_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    Renderer& renderer() { return *renderer_; }
    Backend& backend() { return backend_; }
    Resources& resources() { return *resources_; }
    SpriteCache& sprites() { return *sprites_; }
    Fonts& fonts() { return *fonts_; }
    Tweens& tweens() { return *tweens_; }
    Scheduler& scheduler() { return *scheduler_; }
    Downloads& downloads() { return *downloads_; }
    Preferences& preferences() { return *preferences_; }
    Sound& sound() { return *sound_; }
    const AppOptions& options() const { return options_; }

    // The screens and templates; set once at start by whoever knows what content may name.
    void setContent(std::unique_ptr<Content> content);
    Content& content() { return *content_; }
    bool hasContent() const { return content_ != nullptr; }

    // Class-wide state of this run (what would otherwise be static fields), one of each type,
    // made on first use and gone with the run.
    template <class T>
    T& classState() {
        auto key = std::type_index(typeid(T));
        auto it = classStates_.find(key);
        if (it == classStates_.end())
            it = classStates_.emplace(key, std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }

    // Recomputes the canvas from the drawing surface's size.
    void updateCanvas();
    // The canvas area outside the display's safe area, in canvas units, per side.
    Insets safeInsets() const;
    // Anything still moving: tweens, routines or transfers.
    bool busy() const;
    // An off-screen run that nobody looks at may build its draw list (what taps hit) without
    // rasterising it; a picture asks for the next frame's pixels.
    void setRasterising(bool on) { rasterising_ = on; }
    void rasteriseNextFrame() { rasteriseOnce_ = true; }

private:
    class Scope;
    Backend& backend_;
    Clock clock_;
    AppOptions options_;
    Log log_;
    Random random_;
    App* previous_ = nullptr;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Downloads> downloads_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<Content> content_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> classStates_;
    bool quit_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
    bool rasterising_ = true;
    bool rasteriseOnce_ = false;
};

}  // namespace engine
