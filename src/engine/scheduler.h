#pragma once
// Delayed calls and timed routines of a run. The scheduler moves once a frame, after the update
// pass; what it runs may destroy anything, stop anything or schedule more (which waits at least
// until the next frame). Every call and routine has an owner and ends with it. Not thread-safe:
// use it from the thread that runs the frames.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Clock;
class Component;
class Node;
class Object;

namespace detail {
struct Job;
}

// A weak handle to a delayed call.
class Timer {
public:
    Timer() = default;
    void cancel();
    // Not yet run, cancelled or ended with its owner.
    bool pending() const;

private:
    friend class Scheduler;
    explicit Timer(std::weak_ptr<detail::Job> job) : job_(std::move(job)) {}
    std::weak_ptr<detail::Job> job_;
};

// A weak handle to a running routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Ends the routine: its frame is destroyed now, or when it next waits if it is running.
    void stop();
    bool running() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<detail::Job> job) : job_(std::move(job)) {}
    std::weak_ptr<detail::Job> job_;
};

class Scheduler {
public:
    explicit Scheduler(Clock& clock);
    // Destroys the frames of the routines still running.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The instance of the run whose world holds `node`. Without one a warning is logged and an
    // inert instance is returned, which runs nothing.
    static Scheduler& of(const Node& node);
    static Scheduler& of(const Component& component);

    // Runs what is due this frame.
    void advance();
    // Any call or routine still waiting.
    bool busy() const;
    std::size_t count() const;

    // Runs `fn` once after `seconds` of engine time (0: next frame), unless `owner` is gone.
    Timer after(const Object& owner, float seconds, std::function<void()> fn);
    Timer afterUnscaled(const Object& owner, float seconds, std::function<void()> fn);
    // Runs `routine` now up to its first wait, then on in later frames until it returns.
    RoutineHandle start(const Object& owner, Routine routine);
    // Cancels every call and stops every routine of `owner`.
    void stopAll(const Object& owner);

private:
    struct InertTag {};
    Scheduler(Clock& clock, InertTag);
    std::shared_ptr<detail::Job> makeJob(const Object& owner);
    void run(detail::Job& job);

    Clock& clock_;
    std::vector<std::shared_ptr<detail::Job>> jobs_;
    bool inert_ = false;
    bool advancing_ = false;
    bool closing_ = false;
};

}  // namespace engine
