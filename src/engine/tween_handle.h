#pragma once
// Handles to running tweens and sequences. A handle is weak: once its tween has ended, every call
// on it does nothing and the queries read as ended. Options are chained:
//
//     tweens.moveX(node, 120, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([=] { ... });
//
// Callbacks belong to the tween, so they end with its owner; a callback never runs after the
// owner is destroyed. Options are meant to be set before the tween starts (the frame after it was
// made, or after its delay).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

class Object;
namespace detail {
class Step;
}

// How a tween repeats: from its start again, back and forth, or onward by the same change.
enum class Loop { Restart, Yoyo, Incremental };

// What every tween and sequence handle can do, untyped.
class StepRef {
public:
    StepRef() = default;

    // Not yet ended: waiting, running or paused.
    bool isActive() const;
    bool isPaused() const;
    // Seconds played since the start, after the delay, over every loop so far.
    float elapsed() const;
    // Seconds of one loop. A speed-based tween knows it once it has started (0 before).
    float duration() const;

    // Ends the tween; with `complete` it first jumps to its end and runs its completion
    // callbacks. An endless loop completes at the end of its current loop.
    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();

protected:
    explicit StepRef(std::weak_ptr<detail::Step> step) : step_(std::move(step)) {}
    std::shared_ptr<detail::Step> lock() const { return step_.lock(); }
    const std::weak_ptr<detail::Step>& weak() const { return step_; }

    void setDelay(float seconds);
    void setLoops(int count, Loop type);
    void setUnscaled(bool on);
    void setOwner(const Object& owner);
    void setEase(Ease curve);
    void setEase(std::string_view name);
    void setSpeedBased(bool on);
    enum class Slot { Start, Update, StepComplete, Complete, Kill };
    void setCallback(Slot slot, std::function<void()> fn);
    void setFrom(float value);
    void setFrom(Vec2 value);
    void setFrom(Color value);

private:
    friend class Tweens;
    friend class Sequence;
    std::weak_ptr<detail::Step> step_;
};

// The options shared by tweens and sequences; `Self` is the handle type that the calls return.
template <class Self>
class StepOptions : public StepRef {
protected:
    StepOptions() = default;
    explicit StepOptions(std::weak_ptr<detail::Step> s) : StepRef(std::move(s)) {}

public:
    // Seconds to wait before the first loop starts.
    Self& delay(float seconds) {
        setDelay(seconds);
        return self();
    }
    // `count` loops in all (-1: for ever).
    Self& loops(int count, Loop type = Loop::Restart) {
        setLoops(count, type);
        return self();
    }
    // Runs on unscaled time: a time scale of 0 does not stop it.
    Self& unscaled(bool on = true) {
        setUnscaled(on);
        return self();
    }
    // Makes `owner` the owner: the tween ends with it (and still with its target).
    Self& ownedBy(const Object& owner) {
        setOwner(owner);
        return self();
    }

    // Each callback replaces an earlier one of its kind. onStart: when the first loop starts,
    // after the delay. onUpdate: every frame it moved. onStepComplete: at the end of each loop.
    // onComplete: at the end of the last loop. onKill: once when it ends for any reason (also
    // after completing) while its owner lives.
    Self& onStart(std::function<void()> fn) { return cb(Slot::Start, std::move(fn)); }
    Self& onUpdate(std::function<void()> fn) { return cb(Slot::Update, std::move(fn)); }
    Self& onStepComplete(std::function<void()> fn) { return cb(Slot::StepComplete, std::move(fn)); }
    Self& onComplete(std::function<void()> fn) { return cb(Slot::Complete, std::move(fn)); }
    Self& onKill(std::function<void()> fn) { return cb(Slot::Kill, std::move(fn)); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    Self& cb(Slot slot, std::function<void()> fn) {
        setCallback(slot, std::move(fn));
        return self();
    }
};

// Options of a single tween (not of a sequence).
template <class Self>
class TweenOptions : public StepOptions<Self> {
protected:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<detail::Step> s) : StepOptions<Self>(std::move(s)) {}

public:
    Self& ease(Ease curve) {
        this->setEase(curve);
        return this->self();
    }
    // A curve by its content name; an unknown name is a warning and keeps the current curve.
    Self& ease(std::string_view name) {
        this->setEase(name);
        return this->self();
    }
    // Reads the duration given at creation as units per second (pixels, degrees, alpha); the
    // real duration follows from the distance when the tween starts.
    Self& speedBased(bool on = true) {
        this->setSpeedBased(on);
        return this->self();
    }
};

// Any tween.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

private:
    friend class Tweens;
    template <class T>
    friend class TweenOf;
    explicit Tween(std::weak_ptr<detail::Step> s) : TweenOptions<Tween>(std::move(s)) {}
};

// A tween of a value of type T (float, Vec2 or Color).
template <class T>
class TweenOf : public TweenOptions<TweenOf<T>> {
public:
    TweenOf() = default;
    // Starts from `value` instead of the target's current value; the target takes it at once.
    TweenOf& from(T value) {
        this->setFrom(value);
        return *this;
    }
    operator Tween() const { return Tween(this->weak()); }  // NOLINT(google-explicit-constructor)

private:
    friend class Tweens;
    explicit TweenOf(std::weak_ptr<detail::Step> s) : TweenOptions<TweenOf<T>>(std::move(s)) {}
};

// Steps laid out on one timeline. A tween or sequence put into a sequence is played by it from then
// on (its own delay and loops still apply within the sequence) and ends with it. Steps inside a
// sequence follow its time (scaled or unscaled), cannot be paused on their own and do not loop for
// ever (an endless count plays once). A speed-based step in a sequence derives its duration when
// the sequence starts. A sequence's incremental loops play as restart loops; in a yoyo loop the way
// back only poses the steps, without their callbacks. Time left over when a step ends carries into
// the next one, and steps that start at the same time run in the order they were added.
class Sequence : public StepOptions<Sequence> {
public:
    Sequence() = default;

    // After everything so far.
    Sequence& append(const StepRef& step);
    // At the same time as the step appended (or joined) last.
    Sequence& join(const StepRef& step);
    // At `seconds` from the start of the sequence.
    Sequence& insert(float seconds, const StepRef& step);
    Sequence& appendInterval(float seconds);
    // Moves everything so far later by `seconds`.
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float seconds, std::function<void()> fn);

private:
    friend class Tweens;
    explicit Sequence(std::weak_ptr<detail::Step> s) : StepOptions<Sequence>(std::move(s)) {}
};

}  // namespace engine
