#pragma once
// One entry of the scheduler: a delayed call or a routine with what it waits for. Internal to the
// scheduler and its routines.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Clock;
}

namespace engine::detail {

struct Job {
    enum class Wait { Time, UnscaledTime, NextFrame, Until };

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    // Waits until `seconds` have passed on the scaled or unscaled clock, or for the next frame.
    void waitTime(double seconds, bool unscaled);
    void waitFrame();
    void waitUntil(std::function<bool()> condition);
    // Ends the job: a routine's frame is destroyed now, or after it suspends if it is running.
    void finish();
    bool live() const { return !done && !owner.expired(); }

    std::weak_ptr<void> owner;
    const Clock* clock = nullptr;
    Wait wait = Wait::NextFrame;
    double due = 0;
    std::int64_t frame = 0;      // the frame it began waiting in; it runs only in a later one
    std::function<void()> call;  // a delayed call
    std::function<bool()> condition;
    std::coroutine_handle<> routine;  // a routine's frame
    bool done = false;
    bool resuming = false;
};

}  // namespace engine::detail
