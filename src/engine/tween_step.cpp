/*
 * Plays a step along its own clock. goTo() stores the position, waits out the delay, captures
 * start values on the first entry, closes each loop that has ended and then draws the partial one,
 * leaving as soon as a callback stops the step. finish() marks completion and, unless a sequence
 * holds the step, hands over to end(), whose body runs once. pose() draws through the same
 * renderCycle() but leaves the position, loop count and the step's own callbacks alone.
 */
#include "engine/tween_step.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"

namespace engine::detail {

bool Step::alive() const {
    if (owner.expired()) return false;
    return std::none_of(targets.begin(), targets.end(), [](auto& t) { return t.expired(); });
}

// Tokens match when neither orders before the other, which compares ownership and so still works
// after the object has expired. Two empty tokens match too.
bool Step::belongsTo(const std::weak_ptr<void>& token) const {
    auto same = [&](const std::weak_ptr<void>& t) {
        return !t.owner_before(token) && !token.owner_before(t);
    };
    return same(owner) || std::any_of(targets.begin(), targets.end(), same);
}

double Step::cycleLength() {
    if (!lengthKnown_) {
        length_ = std::max(0.0, resolveLength());
        lengthKnown_ = true;
    }
    return length_;
}

double Step::knownLength() {
    return lengthSettled() ? cycleLength() : 0;
}

double Step::totalLength() {
    // A negative loop count must not reach the product below, which would give a negative length.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + cycleLength() * loops;
}

double Step::elapsed() {
    double played = position_ - delay;
    if (played <= 0) return 0;
    return std::min(played, totalLength() - delay);
}

bool Step::fire(const std::function<void()>& fn) {
    if (fn && alive() && !ended_) {
        auto call = fn;  // the callback may replace itself
        guarded("tween callback", call);
    }
    return running();
}

void Step::renderCycle(double within, double length, int cycle, bool play) {
    // Odd yoyo loops are mirrored: 0.5 s into loop 1 of a 2 s step draws the state at 1.5 s.
    bool back = loopType == Loop::Yoyo && cycle % 2 == 1;
    render(back ? length - within : within, length, cycle, play && !back);
}

void Step::goTo(double t) {
    if (!running()) return;
    position_ = t;
    if (t + kTimeEpsilon < delay) return;
    if (!started_) {
        started_ = true;
        // rewind() leaves prepared_ set, so a replay runs onStart again but keeps the first
        // captured start values.
        if (!prepared_) {
            prepared_ = true;
            prepare();
        }
        if (!fire(onStart)) return;
    }
    double length = cycleLength();
    double local = std::max(0.0, t - delay);
    // The number of loops that have ended by `local`; a zero-length endless loop ends one a frame.
    long reached = 0;
    if (length <= kTimeEpsilon) {
        reached = loops < 0 ? cycles_ + 1 : loops;
    } else {
        // With length 0.5 and local 1.2, two loops have ended and 0.2 s is left for the third.
        double whole = std::floor((local + kTimeEpsilon) / length);
        reached = static_cast<long>(std::min(whole, loops < 0 ? 1e9 : double(loops)));
    }
    while (cycles_ < reached) {
        bool last = loops >= 0 && cycles_ + 1 >= loops;
        renderCycle(length, length, cycles_, true);
        if (!running()) return;
        ++cycles_;
        if (last && !fire(onUpdate)) return;
        if (!fire(onStepComplete)) return;
        if (last) {
            finish();
            return;
        }
        beginCycle();
    }
    if (length <= kTimeEpsilon) return;
    // The epsilon above can count a loop slightly early, which would make this difference
    // negative.
    renderCycle(std::max(0.0, local - cycles_ * length), length, cycles_, true);
    fire(onUpdate);
}

void Step::finish() {
    // Set before the callback, so that a goTo() made from inside onComplete returns at once.
    completed_ = true;
    if (onComplete && alive() && !ended_) {
        auto call = onComplete;
        guarded("tween callback", call);
    }
    if (!nested) end(true);
}

void Step::pose(double t) {
    if (!prepared_ || !alive()) return;
    double length = cycleLength();
    double local = std::max(0.0, t - delay);
    int cycle = 0;
    double within = length;
    if (length > kTimeEpsilon) {
        cycle = static_cast<int>(std::floor(local / length));
        within = local - cycle * length;
        if (loops >= 0 && cycle >= loops) {
            cycle = loops - 1;
            within = length;
        }
    }
    renderCycle(within, length, cycle, false);
}

void Step::completeNow() {
    if (!running()) return;
    // An endless step on loop index 3 gets 4 loops, making the current one its last and the total
    // length finite.
    if (loops < 0) loops = cycles_ + 1;
    goTo(std::max(position_, totalLength()));
}

void Step::end(bool notify) {
    if (ended_) return;
    // Set first, so a nested call to end() from a child or onKill does nothing.
    ended_ = true;
    endChildren(notify);
    if (notify && onKill && ownerAlive()) {
        auto call = onKill;
        guarded("tween callback", call);
    }
}

void Step::rewind() {
    position_ = 0;
    cycles_ = 0;
    started_ = false;
    completed_ = false;
    rewindChildren();
}

double TweenStep::resolveLength() {
    if (!speedBased) return duration;
    if (duration <= 0) return 0;
    // Covering 300 units at 100 units per second takes 3 seconds.
    return distance() / duration;
}

float TweenStep::progress(double t, double length, int cycle) const {
    float linear = length > kTimeEpsilon ? static_cast<float>(t / length) : 1.0f;
    float eased = ease(curve, linear);
    return loopType == Loop::Incremental ? eased + static_cast<float>(cycle) : eased;
}

}  // namespace engine::detail
