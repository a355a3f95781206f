/*
 * Implements the untyped calls of the handles. Each call locks the weak pointer first and does
 * nothing, or returns false or 0, when the step no longer exists. Options only write fields of the
 * step, which take effect when the service or a sequence next plays it.
 */
#include "engine/tween_handle.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween_step.h"

namespace engine {

// The pointer alone is not enough: an ended step can still be in the service's list until the next
// advance() removes it.
bool StepRef::isActive() const {
    auto s = lock();
    return s && !s->ended() && s->alive();
}

bool StepRef::isPaused() const {
    auto s = lock();
    return s && s->paused;
}

float StepRef::elapsed() const {
    auto s = lock();
    return s ? static_cast<float>(s->elapsed()) : 0.0f;
}

float StepRef::duration() const {
    auto s = lock();
    return s ? static_cast<float>(s->knownLength()) : 0.0f;
}

// The local shared pointer keeps the step in existence while its callbacks run. Completion comes
// before the end, and a second kill finds the step ended and does nothing.
void StepRef::kill(bool complete) {
    auto s = lock();
    if (!s || s->ended()) return;
    if (complete) s->completeNow();
    s->end(true);
}

void StepRef::pause() {
    if (auto s = lock()) s->paused = true;
}

void StepRef::play() {
    if (auto s = lock()) s->paused = false;
}

void StepRef::setDelay(float seconds) {
    if (auto s = lock()) s->delay = seconds > 0 ? seconds : 0;
}

void StepRef::setLoops(int count, Loop type) {
    if (auto s = lock()) {
        // Any negative count means endless and 0 plays once: -3 becomes -1, 0 becomes 1, 5 stays
        // 5.
        s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
        s->loopType = type;
    }
}

void StepRef::setUnscaled(bool on) {
    if (auto s = lock()) s->unscaled = on;
}

void StepRef::setOwner(const Object& owner) {
    if (auto s = lock()) s->owner = owner.token();
}

void StepRef::setEase(Ease curve) {
    // Only a TweenStep has a curve; for another kind of step or an empty handle the cast gives
    // null and the call is ignored.
    if (auto* t = dynamic_cast<detail::TweenStep*>(lock().get())) t->curve = curve;
}

void StepRef::setEase(std::string_view name) {
    auto* t = dynamic_cast<detail::TweenStep*>(lock().get());
    if (t == nullptr) return;
    // The warning needs a tween to apply to: on an empty handle even an unknown name passes
    // silently.
    if (!parseEase(name, t->curve)) logWarning("unknown ease '{}'", name);
}

void StepRef::setSpeedBased(bool on) {
    if (auto* t = dynamic_cast<detail::TweenStep*>(lock().get())) t->speedBased = on;
}

void StepRef::setCallback(Slot slot, std::function<void()> fn) {
    auto s = lock();
    if (!s) return;
    switch (slot) {
        case Slot::Start: s->onStart = std::move(fn); break;
        case Slot::Update: s->onUpdate = std::move(fn); break;
        case Slot::StepComplete: s->onStepComplete = std::move(fn); break;
        case Slot::Complete: s->onComplete = std::move(fn); break;
        case Slot::Kill: s->onKill = std::move(fn); break;
    }
}

namespace {
// The type of the value picks the step's setFrom() overload, and a false result means a mismatch,
// which is logged. An empty handle gives no warning.
template <class T>
void from(const std::shared_ptr<detail::Step>& s, T value) {
    if (s && !s->setFrom(value)) logWarning("from(): the tween has no value of that type");
}
}  // namespace

void StepRef::setFrom(float value) {
    from(lock(), value);
}
void StepRef::setFrom(Vec2 value) {
    from(lock(), value);
}
void StepRef::setFrom(Color value) {
    from(lock(), value);
}

}  // namespace engine
