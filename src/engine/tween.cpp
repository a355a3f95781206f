/*
 * Keeps the list of running steps and moves them by the clock's frame time. The list holds the
 * shared pointers while handles hold weak ones, so a handle empties once the last shared pointer
 * is gone. Steps marked as nested are passed over here, because their sequence plays them. Loops
 * that may run callbacks walk a copy of the list.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/tween_step.h"
#include "engine/world.h"

namespace engine {

Tweens::Tweens(Clock& clock) : clock_(clock) {}

Tweens::Tweens(Clock& clock, InertTag) : clock_(clock), inert_(true) {}

// Steps go without callbacks: their owners are going too.
Tweens::~Tweens() = default;

Tweens& Tweens::of(const Node& node) {
    if (World* world = node.world(); world != nullptr && world->app() != nullptr)
        return world->app()->tweens();
    logWarning("no run animates {}: its tweens do nothing", node.path());
    // Both statics are made at the first failed lookup and shared by later ones. The clock comes
    // first because the service keeps a reference to it.
    static Clock still = Clock::simulated(0);
    static Tweens inert(still, InertTag{});
    return inert;
}

Tweens& Tweens::of(const Component& component) {
    return of(component.node());
}

std::weak_ptr<detail::Step> Tweens::adopt(std::shared_ptr<detail::Step> step) {
    // The step is dropped on return, so the caller gets an empty handle.
    if (inert_) return {};
    steps_.push_back(step);
    return step;
}

void Tweens::advance() {
    if (advancing_) return;  // a callback that advances must not recurse
    advancing_ = true;
    const double scaled = clock_.deltaTime();
    const double unscaled = clock_.unscaledDeltaTime();
    // Callbacks may add steps, which could reallocate the list during the walk. The copy also
    // keeps each step in existence until the loop is done, and leaves new steps for the next
    // frame.
    auto snapshot = steps_;
    for (auto& step : snapshot) {
        // Tested at each turn, since an earlier step's callback may have ended this one or put it
        // into a sequence.
        if (step->ended() || step->nested) continue;
        if (!step->alive()) {
            step->end(step->ownerAlive());
            continue;
        }
        if (step->paused) continue;
        // goTo() takes a position, not a difference: from 0.5 with a frame of 0.02 the step goes
        // to 0.52.
        step->goTo(step->position() + (step->unscaled ? unscaled : scaled));
    }
    std::erase_if(steps_, [](auto& s) { return s->ended() || s->nested; });
    advancing_ = false;
}

// Paused steps do not count here, but count() includes them: with one paused tween alone, busy()
// is false and count() is 1.
bool Tweens::busy() const {
    return std::any_of(steps_.begin(), steps_.end(), [](auto& s) {
        return !s->ended() && !s->nested && !s->paused && s->alive();
    });
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(steps_.begin(), steps_.end(), [](auto& s) {
        return !s->ended() && !s->nested && s->alive();
    }));
}

int Tweens::killAll(const Object& object, bool complete) {
    auto token = object.token();
    int ended = 0;
    auto snapshot = steps_;
    for (auto& step : snapshot) {
        // A step that an earlier completion callback has already ended is skipped and not counted
        // in the result.
        if (step->ended() || step->nested || !step->belongsTo(token)) continue;
        if (complete) step->completeNow();
        step->end(true);
        ++ended;
    }
    return ended;
}

Tween Tweens::delayedCall(const Object& owner, float seconds, std::function<void()> fn) {
    auto step = std::make_shared<detail::CallStep>();
    step->owner = owner.token();
    step->delay = std::max(0.0f, seconds);
    step->fn = std::move(fn);
    return Tween(adopt(std::move(step)));
}

}  // namespace engine
