/*
 * Connects coroutines to the jobs that drive them. Each co_await records in the job what it waits
 * for and suspends; the frame has one owner at a time, first the Routine and later the job.
 */
#include "engine/routine.h"

#include <exception>
#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scheduler_job.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    auto error = std::current_exception();
    // Rethrown inside guarded() so that the exception is handled there and does not leave the
    // coroutine.
    guarded("routine", [&] { std::rethrow_exception(error); });
}

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far must go first, or it would leak.
        if (frame_) frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void WaitTime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    // Needs the promise's job to be set before the body reaches its first wait.
    h.promise().job->waitTime(seconds, unscaled);
}

void WaitFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().job->waitFrame();
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().job->waitUntil(std::move(condition));
}

WaitUntil until(std::function<bool()> condition) {
    // Calling an empty std::function throws, so an empty condition counts as already met.
    if (!condition) condition = [] { return true; };
    return {std::move(condition)};
}

WaitUntil waitFor(const StepRef& tween) {
    return {[tween] { return !tween.isActive(); }};
}

namespace detail {

Job::~Job() {
    if (routine) std::exchange(routine, {}).destroy();
}

void Job::waitTime(double seconds, bool unscaled) {
    wait = unscaled ? Wait::UnscaledTime : Wait::Time;
    // A negative wait counts as zero. The frame number is noted as well, so that a zero wait can
    // be told from one already served.
    due = (unscaled ? clock->unscaledTime() : clock->time()) + (seconds > 0 ? seconds : 0);
    frame = clock->frameCount();
}

void Job::waitFrame() {
    wait = Wait::NextFrame;
    frame = clock->frameCount();
}

void Job::waitUntil(std::function<bool()> c) {
    wait = Wait::Until;
    condition = std::move(c);
    frame = clock->frameCount();
}

void Job::finish() {
    done = true;
    call = nullptr;
    condition = nullptr;
    // A coroutine must not be destroyed while it runs, so a job that finishes during its own
    // resume keeps the frame for later. The handle is emptied before destroy(), so destructors
    // that lead back here find nothing to destroy twice.
    if (routine && !resuming) std::exchange(routine, {}).destroy();
}

}  // namespace detail
}  // namespace engine
