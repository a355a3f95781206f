#pragma once
// Timed routines as C++20 coroutines. A function that returns Routine may wait with co_await:
//
//     Routine blink(Handle<Graphic> g) {
//         for (int i = 0; i < 3; ++i) {
//             co_await wait(0.2f);
//             if (!g) co_return;
//             g->setFadeAlpha(1 - g->fadeAlpha());
//         }
//     }
//     scheduler.start(node, blink(graphic));
//
// Nothing runs until Scheduler::start() is given the routine; it then runs at once up to its first
// wait and on from there in later frames, until it returns. It ends without running further when
// its owner is destroyed (at the scheduler's next advance) or when its handle is stopped (at once,
// or at its next wait when it stops itself); its frame is then destroyed, which runs the
// destructors of its locals. A routine takes what it needs as parameters by value (handles, not
// bare pointers); a lambda's captures do not live in the routine's frame, so a lambda that is a
// routine captures nothing. An exception that escapes the body is logged and ends the routine.
//
// With g++ 12, never write a capturing lambda inline inside a co_await expression
// (co_await until([x] {...})): the compiler releases its captures twice. Name it first, as a
// std::function local of the routine, and await that.

#include <coroutine>
#include <functional>

#include "engine/tween_handle.h"

namespace engine {

namespace detail {
struct Job;
}

class Routine {
public:
    struct promise_type {
        detail::Job* job = nullptr;  // set by the scheduler before the body first runs
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never given to a scheduler is destroyed without running.
    ~Routine();

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> frame_;
};

// What a routine may co_await. Each resumes in a later frame than the one it waited in.
struct WaitTime {
    double seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    // Goes straight on when the condition already holds.
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// `seconds` of engine time (scaled); 0 waits for the next frame.
inline WaitTime wait(float seconds) {
    return {seconds, false};
}
// `seconds` of unscaled time.
inline WaitTime waitUnscaled(float seconds) {
    return {seconds, true};
}
inline WaitFrame nextFrame() {
    return {};
}
// Until `condition` holds; it is asked once a frame. An exception it raises ends the routine.
WaitUntil until(std::function<bool()> condition);
// Until the tween or sequence has ended (completed or killed).
WaitUntil waitFor(const StepRef& tween);

}  // namespace engine
