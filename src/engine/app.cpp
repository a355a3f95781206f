/*
 * Builds the services of a run, drives them through one frame at a time and takes them down in a
 * set order. frame() turns device events into state first, then lets downloads, components,
 * routines and tweens move the world, and draws last, only if something marked the world dirty.
 * run() repeats that at a steady pace until quit() has set its flag. A thread-local pointer names
 * the current run throughout, so code called from here can find it.
 */
#include "engine/app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/backend.h"
#include "engine/content.h"
#include "engine/downloads.h"
#include "engine/fonts.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace engine {
namespace detail {
extern thread_local App* currentApp;
}

// Makes this run the current one for the duration of a call into it.
class App::Scope {
public:
    // Remembers the run that was current and puts it back on leaving, so a frame of one run may be
    // driven from within another.
    explicit Scope(App* app) : previous_(detail::currentApp) { detail::currentApp = app; }
    ~Scope() { detail::currentApp = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    App* previous_;
};

// The order matters: input needs the world, sprites and fonts need the resources, and the renderer
// needs both caches. The backend is only referenced, also by the keyboard hook, so it must outlive
// the run.
App::App(Backend& backend, Clock clock, AppOptions options, std::unique_ptr<Transport> transport)
    : backend_(backend), clock_(clock), options_(std::move(options)), random_(options_.seed) {
    previous_ = detail::currentApp;
    detail::currentApp = this;  // stays current until destroyed or another run takes over
    resources_ = std::make_unique<Resources>(options_.contentDir);
    world_ = std::make_unique<World>(this);
    input_ = std::make_unique<Input>(*world_);
    input_->setKeyboardHook([&backend](bool shown) { backend.setTextInput(shown); });
    sprites_ = std::make_unique<SpriteCache>(*resources_, backend_.images(), backend_.graphics());
    fonts_ = std::make_unique<Fonts>(*resources_, backend_.fonts());
    renderer_ = std::make_unique<Renderer>(backend_.graphics(), sprites_.get(), fonts_.get());
    tweens_ = std::make_unique<Tweens>(clock_);
    scheduler_ = std::make_unique<Scheduler>(clock_);
    downloads_ = std::make_unique<Downloads>(std::move(transport));
    preferences_ = std::make_unique<Preferences>(options_.dataDir / "preferences.json");
    sound_ = std::make_unique<Sound>(backend_.audio(), *resources_);
    updateCanvas();
}

void App::makeCurrent() {
    detail::currentApp = this;
}

App::~App() {
    detail::currentApp = this;  // objects' last steps still see their run
    world_.reset();             // objects go first: their steps may still reach the services
    content_.reset();
    classStates_.clear();
    sound_.reset();
    downloads_.reset();
    scheduler_.reset();
    tweens_.reset();
    detail::currentApp = previous_ == this ? nullptr : previous_;
}

void App::setContent(std::unique_ptr<Content> content) {
    content_ = std::move(content);
}

void App::updateCanvas() {
    Vec2 pixels = backend_.graphics().pixelSize();
    Vec2 ref = options_.scaler.referenceSize;
    // A surface without area keeps the previous canvas; going on would divide by zero or take the
    // logarithm of zero.
    if (pixels.x <= 0 || pixels.y <= 0 || ref.x <= 0 || ref.y <= 0) return;
    // Blend the width and height matches in log space, as a designer expects.
    float logW = std::log2(pixels.x / ref.x);
    float logH = std::log2(pixels.y / ref.y);
    // With 1500 x 1334 pixels and a 750 x 1334 reference the ratios are 2 and 1. Match 0 gives
    // scale 2 and a 750 x 667 canvas, match 0.5 gives about 1.41, and expand takes 1 for a 1500 x
    // 1334 canvas.
    float scale = options_.scaler.expand ? std::min(pixels.x / ref.x, pixels.y / ref.y)
                                         : std::exp2(lerp(logW, logH, options_.scaler.match));
    world_->setCanvas({pixels.x / scale, pixels.y / scale}, scale);
}

Insets App::safeInsets() const {
    Insets px = backend_.display().safeInsets;
    float scale = world_->canvasScale();
    if (scale <= 0) return {};
    return {px.top / scale, px.bottom / scale, px.left / scale, px.right / scale};
}

void App::frame() {
    Scope scope(this);
    clock_.beginFrame();
    for (const InputEvent& e : backend_.poll(0)) {
        switch (e.type) {
            // Only sets a flag: the rest of this frame still runs, and run() stops before the
            // next.
            case InputEvent::Type::Quit: quit(); break;
            case InputEvent::Type::Pause:
                // A repeated pause event is ignored, so the world hears of each change once.
                // Frames keep running while paused.
                if (!paused_) {
                    paused_ = true;
                    world_->pause(true);
                    // A phone may end a program in the background without warning.
                    preferences_->save();
                }
                break;
            case InputEvent::Type::Resume:
                if (paused_) {
                    paused_ = false;
                    world_->pause(false);
                }
                break;
            case InputEvent::Type::Resize:
                updateCanvas();
                world_->markDirty();
                break;
            default: input_->handle(e, *renderer_); break;
        }
    }
    downloads_->poll();
    float dt = clock_.deltaTime();
    world_->update(dt);
    scheduler_->advance();
    tweens_->advance();
    world_->lateUpdate(dt);
    input_->endFrame();
    world_->collectGarbage();
    if (world_->dirty()) {
        // Cleared before building, so a change marked during the build is drawn in the next frame.
        world_->clearDirty();
        renderer_->build(*world_);
        // The list is built even when nothing is rasterised, because input is resolved against the
        // renderer. A one-time request waits for a frame that finds the world dirty.
        if (rasterising_ || rasteriseOnce_) renderer_->submit(options_.clearColor);
        rasteriseOnce_ = false;
    }
}

int App::run() {
    // Sixty frames a second; the time a frame does not need is given back to the machine.
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / 60.0));
    auto next = steady_clock::now();
    while (!quit_) {
        frame();
        // Deadlines follow each other rather than the end of the frame, so a small delay is made
        // up: after a 20 ms frame the next has about 13.3 ms left.
        next += period;
        auto now = steady_clock::now();
        if (next < now - period) next = now;  // fell behind: do not try to catch up
        std::this_thread::sleep_until(next);
    }
    return exitCode_;
}

void App::quit(int code) {
    quit_ = true;
    exitCode_ = code;
}

bool App::busy() const {
    // A playing Animator is not counted here.
    return tweens_->busy() || scheduler_->busy() || downloads_->busy();
}

}  // namespace engine
